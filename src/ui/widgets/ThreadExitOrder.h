#pragma once

// Threads that end keep their thread_local objects' order of destruction on MinGW: see the source.
// The order is set while the program loads; a thread's starter calls this so that the program
// links it in. True where the order is set (and on platforms that need nothing).
bool threadExitOrderKept();

#pragma once

#include <QtGlobal>

// Memory for the megabytes of a large notes file. On a virtual machine the first touch of each
// page of 4 KiB costs microseconds, and a notes file of 16 MiB takes 48 MB at start (its bytes and
// their text): thousands of page faults. Where the system offers pages of 2 MiB for the asking,
// such a buffer asks for them before it is first written.
namespace HugePages {

// Asks for huge pages for the whole pages of 2 MiB that lie in the buffer; nothing where the
// system has none, or for a buffer too small to hold one.
void advise(void *data, qsizetype bytes);

} // namespace HugePages

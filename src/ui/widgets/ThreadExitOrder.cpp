#include "ui/widgets/ThreadExitOrder.h"

// MinGW's C++ runtime DLL ends a thread's thread_local objects through a list of destructors that it
// keeps under a thread-specific key of its own, while the objects live in emulated TLS, whose
// storage is freed under another key. At a thread's end the keys' destructors run in the order the
// keys were made. A thread_local object is used before its destructor is listed, so the storage's
// key would come first and free the objects before their destructors run: a crash at the end of any
// thread that used one (QRegularExpression's JIT stack in Qt's DLL, for instance, in the thread that
// lays out the reference text). Listing one destructor with the C++ runtime DLL while the program
// loads, before any thread_local object is used, makes the list's key the first.

#ifdef __MINGW32__
#include <windows.h>

namespace {

char listedAtLoad;

void nothingToDestroy(void * /*unused*/)
{
}

using ThreadAtExit = int (*)(void (*)(void *), void *, void *);

// Qt's DLLs list their destructors with the C++ runtime DLL; the program's own link may take the same
// name from the C runtime's copy, which keeps a list of its own, so the DLL's entry is asked for by name.
bool listWithTheRuntimeDll()
{
    const HMODULE runtime = GetModuleHandleW(L"libstdc++-6.dll");
    if (runtime == nullptr)
        return false;
    const auto atExit = reinterpret_cast<ThreadAtExit>(
        reinterpret_cast<void (*)()>(GetProcAddress(runtime, "__cxa_thread_atexit")));
    return atExit != nullptr && atExit(nothingToDestroy, &listedAtLoad, nullptr) == 0;
}

// Before the program's other static objects are made, in case one of them uses a thread_local one.
struct ListMadeAtLoad {
    bool made = listWithTheRuntimeDll();
};
__attribute__((init_priority(101))) const ListMadeAtLoad listMadeAtLoad;

} // namespace

bool threadExitOrderKept()
{
    return listMadeAtLoad.made;
}

#else

bool threadExitOrderKept()
{
    return true;
}

#endif

#include "HugePages.h"

#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace HugePages {

void advise(void *data, qsizetype bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t huge = std::uintptr_t{2} * 1024 * 1024;
    const std::uintptr_t skipped = (huge - reinterpret_cast<std::uintptr_t>(data) % huge) % huge;
    if (std::uintptr_t(bytes) < skipped + huge)
        return;
    // A refusal leaves the buffer as it was, in pages of the usual size.
    ::madvise(
        static_cast<char *>(data) + skipped, (std::uintptr_t(bytes) - skipped) / huge * huge, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

} // namespace HugePages

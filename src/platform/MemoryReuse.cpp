// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MemoryReuse.h"

#include <cstdlib>  // brings __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReuseFreedMemory()
{
#if defined(__GLIBC__)
    // Blocks up to 32 MB (the most glibc takes) come from the heap and stay there when freed, up to
    // 256 MB in all.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

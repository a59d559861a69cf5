#pragma once
// How much memory the process holds, for the soak run: the resident set and
// the heap in use.

#include <fstream>
#include <unistd.h>

#ifdef NUVELTA_SOAK_SANITIZADO
// From the sanitizer runtime (GCC installs no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace soak {

// Resident set size of the process, from /proc.
inline double rssMB() {
    std::ifstream statm("/proc/self/statm");
    long paginas = 0, residentes = 0;
    statm >> paginas >> residentes;
    return double(residentes) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Heap in use: what the allocator has handed out and not got back (under
// AddressSanitizer, without its quarantine of freed blocks).
inline double heapMB() {
#ifdef NUVELTA_SOAK_SANITIZADO
    const double bytes = double(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    const double bytes = double(m.uordblks) + double(m.hblkhd);
#endif
    return bytes / (1024.0 * 1024.0);
}

}  // namespace soak

#pragma once

#include <sys/resource.h>

#include <cstdio>

// Prints the most memory that this process has had in use, in megabytes.
inline void PrintPeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%f\n", usage.ru_maxrss / 1024.0);
}

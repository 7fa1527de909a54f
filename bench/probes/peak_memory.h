#pragma once

#include <cstdio>
#include <cstring>

// Prints the most memory that this program has had in use, in megabytes. The system's own count of a process
// would also take in what the benchmark had in use when it started the program.
inline void PrintPeakMemory() {
    double kilobytes = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0) std::sscanf(line + 6, "%lf", &kilobytes);
        std::fclose(status);
    }
    std::printf("%f\n", kilobytes / 1024.0);
}

#pragma once

#include <cstdio>
#include <cstring>

// Prints a figure of /proc/self/status, such as "VmRSS:", in megabytes.
inline void PrintStatus(const char* field) {
    double kilobytes = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t length = std::strlen(field);
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, field, length) == 0) std::sscanf(line + length, "%lf", &kilobytes);
        std::fclose(status);
    }
    std::printf("%f\n", kilobytes / 1024.0);
}

// Prints the most memory that this program has had in use, in megabytes. The system's own count of a process
// would also take in what the benchmark had in use when it started the program.
inline void PrintPeakMemory() {
    PrintStatus("VmHWM:");
}

// What it has in use now.
inline void PrintResidentMemory() {
    PrintStatus("VmRSS:");
}

#pragma once

#include <sys/utsname.h>

#include <string>

namespace orvik {

// The processor's architecture as the system names it, such as "x86_64".
inline std::string Architecture() {
    utsname system{};
    uname(&system);
    return system.machine;
}

}  // namespace orvik

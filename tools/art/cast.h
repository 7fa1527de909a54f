#pragma once

#include "kit/color.h"

// The colours of the two friends, shared by their portraits and by the running figure.
namespace art::orvik {

inline const Ramp kSkin{0x4e2a22, 0x7a452c, 0xa5653b, 0xcb8d56};
inline const Ramp kHair{0x1a1020, 0x2a1a2c, 0x3e2a3a, 0x5e4450};
inline const Ramp kCrimson{0x5c1030, 0x961a38, 0xd02c42, 0xf2645a};
inline const Ramp kCream{0x9c8484, 0xcfb8a0, 0xf4e4c0, 0xfffae6};
inline const Ramp kJoggers{0x1c1a34, 0x2c2e50, 0x424870, 0x646e98};
// What is left of him inside the machine.
inline const Ramp kScanLines{0x06301c, 0x12a150, 0x6bffa8, 0xdcffe8};

}  // namespace art::orvik

namespace art::jed {

inline const Ramp kSkin{0xa85c54, 0xdc9070, 0xf6be94, 0xffe0bc};
inline const Ramp kHair{0x70281e, 0xb04a1e, 0xe2762a, 0xffae4e};
inline const Ramp kCoat{0x6a4420, 0xa47420, 0xd8a62c, 0xf6d664};

}  // namespace art::jed

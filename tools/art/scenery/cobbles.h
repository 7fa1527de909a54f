#pragma once

namespace art {

// A surface broken into irregular lumps that fit together: clods of earth, or boulders.
struct Cobbles {
    int seed = 0;
    int width = 12, height = 8;  // the size of an average lump

    // Which lump a pixel belongs to, as a number from 0 to 1 that is the same all over that lump.
    double LumpAt(int x, int y) const;
    // How a pixel is lit: -1 in the crack below or right of a lump, 1 on its lit edge, else 0.
    int ReliefAt(int x, int y) const;
};

}  // namespace art

#pragma once

#include "portraits/pen.h"

// Eyes, brows and mouths. They are drawn for a head turned to the left: the near eye has its inner
// corner on the left, and a mouth's longer half is on the right.
namespace art::portraits {

// An eye between two lids. Without a lower lid it is shut.
struct Eye {
    Path upper, lower, crease;
    double iris = 1;  // its size; fright shrinks it
};

namespace eyes {
inline constexpr Eye kOpen{"-9,3 -6.5,-3.5 0,-6.2 6,-4.8 10,0", "10,0 7,4.5 0,6 -5,5.3 -9,3",
                           "-6,-7 0,-9.2 7,-7.5"};
inline constexpr Eye kWide{"-9,3 -7,-5 0,-8.5 7,-6 10,0", "10,0 7.5,5.5 0,7.5 -6,6.3 -9,3",
                           "-6,-9 0,-11.3 7,-9", 0.76};
inline constexpr Eye kHeavy{"-9,1 -4,-1.2 3,-1.5 10,-0.5", "10,0 7,4.2 0,5.6 -5,5 -9,2",
                            "-8,-2.5 -4,-5.8 2,-6.5 8,-4.5"};
inline constexpr Eye kSmiling{"-9,3.5 -6.5,-3.5 0,-6.2 6,-4.6 10,2", "10,2.5 6,4.6 -2,5 -9,4.5",
                              "-6,-7 0,-9.2 7,-7.5"};
inline constexpr Eye kWorried{"-9,3 -7,-4.5 -2,-6.8 5,-4.2 10,1.5", "10,1.5 7,5 0,6.2 -5,5.5 -9,3",
                              "-4,-9.3 3,-8 10,-3.5", 0.92};
inline constexpr Eye kLaughing{"-8,3.5 -4,-1.2 1,-2.4 6,-0.8 10,3.5", "", "-3,6.5 2,5.5 7,6.8"};
inline constexpr Eye kScrewedShut{"9,-4 1,-1.5 -8,3! 1,2.5 10,4.5", "", "-5,7 1,6.3 6,7.5"};
}  // namespace eyes

// The line of a brow from its inner end, measured from the middle of the eye.
namespace brows {
inline constexpr Path kLevel = "-8,-12.5 1,-14.6 11,-11.5";
inline constexpr Path kRaised = "-8,-14 -3,-16.5 4,-16.8 11,-13";
inline constexpr Path kLowered = "-8,-10 -1,-11.8 6,-13 12,-11";
inline constexpr Path kFlat = "-8,-9.5 2,-10.5 11,-10";
inline constexpr Path kWorried = "-8,-16 -3,-14 4,-12.8 12,-9.5";
}  // namespace brows

// A mouth between two lips. Without a lower lip it is shut.
struct Mouth {
    Path upper, lower;
    Path teeth, tongue;
    Path creases;
    double jaw = 0;  // how far the chin drops
    Path bite;       // where clenched teeth meet
};

namespace mouths {

inline constexpr Mouth kFlat{"-8,1 -3,0 4,0.5 10,1.2 13,2.6", "", "", "", "14,0.5 15,3 14,5"};
inline constexpr Mouth kGrin{"-11,-3 -4,-1 6,-1.8 18,-6",
                             "18,-6 14,2.5 7,7 0,7.5 -7,4.5 -11,-3",
                             "-9,-8! 16,-8! 14.5,3! 6,10 -8,7!",
                             "",
                             "16,-8.5 19.5,-7 21,-4",
                             1,
                             "-8,2 -1,4 7,3.2 14,-0.5 | 9.5,-2 9.5,2"};
inline constexpr Mouth kTalking{"-10,-2.5 -3,-1.2 6,-1.6 16,-4",
                                "16,-4 13,4 7,9.5 0,10 -6,6 -10,-2.5",
                                "-9,-8! 15,-8! 13,0.3! 5,2 -3,2.2 -8,1!",
                                "-3,9 2,5.8 9,5.5 12,9 4,13",
                                "15,-6.5 18,-5 19,-2.5",
                                2};
inline constexpr Mouth kBeaming{"-12,-4 -4,-1.6 6,-2.2 19,-7",
                                "19,-7 15.5,3 8,9.5 0,10 -7,6 -12,-4",
                                "-10,-9! 17,-9! 16,-0.6! 6,2.6 -3,3 -9,1.5!",
                                "-2,10 3,6.5 9,6 12,9 4,13",
                                "17,-9.5 21,-8 22.5,-4.5",
                                2};
inline constexpr Mouth kCheering{"-12,-4 -4,-2.6 6,-3 19,-6.5",
                                 "19,-6.5 17,4 10,13.5 2,15.5 -6,11 -12,-4",
                                 "-11,-9! 18,-9! 16,-1.4! 6,1 -3,1.4 -10,0!",
                                 "-4,13 1,8.5 9,7.5 15,10 6,19",
                                 "17,-9 21,-7.5 22.5,-4",
                                 6};
inline constexpr Mouth kAsking{"-6,2.5 -3,-0.5 3,-1 9,0.5 11,3.5",
                               "11,3.5 8,5.8 2,5.6 -3,5.6 -6,2.5",
                               "-5,-4! 10,-4! 9,2! -4,1.6!",
                               "1,6 5,4 9,5 6,8",
                               "",
                               1};
inline constexpr Mouth kGasping{"-6,5 -4.5,-1 1,-3 7,-1 9.5,5",
                                "9.5,5 8,11 2,13.5 -4,11 -6,5",
                                "-4,-5! 8,-5! 7,0.5! -3,0.5!",
                                "-3,12 1,8 7,8 9,12 3,16",
                                "",
                                5};
inline constexpr Mouth kGritted{"-10,1 -6,-1.8 2,-1.2 11,-2 16,1.5",
                                "16,1.5 15,7 9,7.6 1,6.2 -7,7.2 -10,1",
                                "-9,-5! 14,-5! 13,10! -8,10!",
                                "",
                                "17.5,-2.5 19.5,2 18.5,7",
                                2,
                                "-9,3.2 1,2.6 14,3.2 | 8,-1 8,7 | -4,-1 -4,7"};
inline constexpr Mouth kYelling{"-9,4 -6,-2 2,-3.4 11,-1.6 15,5",
                                "15,5 15,13 10,15.5 1,14.5 -7,14.5 -9,4",
                                "-7,-6! 13,-6! 12,1! 2,0 -6,0.8!",
                                "-5,14 0,9 8,8.5 14,13 4,19",
                                "14,-6 18,-1 19,5",
                                7};
}  // namespace mouths

// What a face is doing.
struct Expression {
    Eye near_eye, far_eye;
    Path near_brow, far_brow;
    Mouth mouth;
    Point gaze;       // how far the irises are moved; x is toward where the head is turned
    double tilt = 0;  // of the head, in degrees clockwise
    bool sweat = false;
};

// One person's colouring, and where the features sit on the head.
struct Features {
    Tones skin;
    Ramp iris;  // three tones
    Color brow, lip;
    double brow_width;
    Placement near_eye, far_eye, mouth;
};

// Draws the brows, the eyes and the mouth on a head.
void DrawFeatures(const Pen& head, const Features& features, const Expression& expression);

// The pen for a head's outline and shadows, with everything below row `lip` following the jaw down.
Pen WithJaw(const Pen& head, double lip, const Mouth& mouth);

// A bead of sweat whose middle is at the pen's origin.
void DrawSweat(const Pen& pen);

}  // namespace art::portraits

/*
 * Draws the rocket sled on the ground and through its two jumps. A frame number picks a row of
 * kMoments, and SledPainter turns that row's tilt and rise into places on the canvas, so the parts
 * move together while the driver's bust stays upright. Sled paints from back to front: sparks,
 * runner, rocket, driver, and then the hull, which covers the driver's lower edge.
 */
#include "cast.h"
#include "hero/figure.h"
#include "hero/paint.h"
#include "hero/vehicles.h"
#include "kit/noise.h"
#include "kit/passes.h"

namespace art::hero {
namespace {

constexpr int kWidth = 128, kHeight = 85, kGroundFrames = 5;
// The sled tilts about the driver's seat.
constexpr Point kSeat{66, 56};
const Ramp kFire{0x961a38, 0xf0502c, 0xffa030, 0xffe680, 0xffffff};

// What changes from frame to frame. The sled faces right, so a negative tilt lifts its nose.
struct Moment {
    double tilt;   // degrees clockwise
    double rise;   // pixels
    double flame;  // its length
    Face face = Face::kGrin;
    bool cheers = false;
};
// One row for each frame, in playing order; the first kGroundFrames rows are the ones that get
// sparks.
constexpr Moment kMoments[kSledFrames] = {{0, 0, 22},
                                          {0, 0, 28},
                                          {0, 1, 24},
                                          {0, 1, 29},
                                          {0, 0, 25},
                                          {-12, 2, 28, Face::kStrain},
                                          {-7, 2, 27, Face::kWhoop},
                                          {0, 2, 20, Face::kWhoop},
                                          {6, 2, 16},
                                          {-20, 3, 32, Face::kStrain},
                                          {-13, 3, 30, Face::kWhoop, true},
                                          {-4, 3, 24, Face::kWhoop, true},
                                          {7, 3, 17}};

// Draws the sled's parts from places measured from the seat, so that a tilt keeps every edge clean.
class SledPainter {
public:
    SledPainter(Canvas& canvas, const Moment& moment) : canvas_(canvas), moment_(moment) {}

    void Runner() const {
        for (const double x : {-16.0, 24.0})
            Solid(canvas_, Line(At({{x + 4, 6}, {x - 2, 14}}), 3), kSteel.Toward(kInk, 0.3), 1);
        Solid(canvas_, Line(At({{-30, 14}, {38, 14}, {45, 12}, {49, 8}}), 2), kSteel, 0);
    }

    void Rocket() const {
        // The flame is painted first so that the nozzle covers its root. On level ground its tip
        // is at column 66 - 36 - flame: the longest there, 29, ends at column 1, just inside the
        // canvas.
        Flame(canvas_, At(-37, -5), 8, At(-36 - moment_.flame, -5), kFire);
        Solid(canvas_, Polygon(At({{-30, -12}, {-36, -28}, {-29, -28}, {-15, -12}})), kTeal, 1);
        canvas_.Fill(Polygon(At({{-34.5, -24}, {-25.5, -24}, {-23, -21}, {-33.5, -21}})), orvik::kCream[2]);
        Solid(canvas_, Polygon(At({{-38, -12}, {-30, -9}, {-30, -1}, {-38, 2}})), kSteel.Toward(kInk, 0.35),
              3);
        // The round end of the tank would reach back to -33; the cut leaves it flat at -31, where
        // the nozzle meets it.
        const Mask tank =
            Limb(At(-25, -5), 8, At(-16, -5), 8) - Polygon(At({{-40, -15}, {-31, -15}, {-31, 5}, {-40, 5}}));
        Solid(canvas_, tank, kSteel, 5);
        canvas_.Fill(Line(At({{-31, -10}, {-12, -10}}), 2) & tank, kSteel[4]);
        for (const double x : {-27.0, -18.0}) canvas_.Fill(Line(At({{x, -15}, {x, 5}}), 2) & tank, kSteel[0]);
    }

    void Driver() const {
        // The bust is not turned with the sled, so the pose makes up for it. He leans back when
        // the nose is more than 10 degrees up, and his forearms follow the handle: at a tilt of
        // -12 the near one goes from 100 to 112 degrees.
        const Pose pose{.hip = {28, 40},
                        .lean = moment_.tilt < -10 ? -1 : 2,
                        .near_arm = moment_.cheers ? Arm{-115, -160} : Arm{55, 100 - moment_.tilt},
                        .far_arm = {65, 105 - moment_.tilt},
                        .face = moment_.face};
        Solid(canvas_, Limb(At(-9, -16), 2.5, At(-7, 0), 3), kTeal);
        Solid(canvas_, Line(At({{19, -4}, {16, -13}}), 2), kSteel, 0);
        // Pinned by the hip, so that he stays in his seat at whatever tilt.
        Pin(canvas_, Bust(pose), pose.hip, At(0, -2));
    }

    void Hull() const {
        // The windshield goes on after the driver, whose pixels keep their colours behind it, and
        // before the hull, which covers its foot.
        Glaze(canvas_, Polygon(At({{22, -6}, {20, -19}, {24, -18}, {35, -5}})));
        const Mask hull = Blob(At({{-27, 1},
                                   {-27, 1},
                                   {-13, -4},
                                   {-7, -3},
                                   {4, -1},
                                   {13, -4},
                                   {19, -7},
                                   {36, -6},
                                   {50, -2},
                                   {58, 3},
                                   {58, 3},
                                   {46, 7},
                                   {20, 9},
                                   {-16, 9},
                                   {-25, 6}}));
        Solid(canvas_, hull, kBrass, 4);
        canvas_.Fill(Curve(At({{22, -4.5}, {34, -3.8}, {42, -2}})), kSteel[4]);
        // Taking the nose out of the hull's own mask keeps its curve the same; the outline that
        // Solid adds draws the joint.
        Solid(canvas_, hull & Polygon(At({{48, -8}, {60, -8}, {60, 10}, {44, 10}})), orvik::kCrimson, 3);
        // A lightning flash down the side, and a row of vents.
        canvas_.Fill(Polygon(At({{-4, 2}, {20, 1}, {17, -2}, {41, 2}, {24, 2}, {27, 5}})), kTeal[1]);
        for (const double x : {-19.0, -15.0, -11.0})
            canvas_.Fill(Line(At({{x + 2, 1}, {x, 5}}), 1.6), kBrass[0]);
    }

private:
    // Rows count downwards, so a rise is taken away: 3 pixels put the seat at row 53 instead of
    // 56.
    Point Seat() const { return kSeat - Point{0, moment_.rise}; }
    Point At(double x, double y) const { return Slant{Seat(), moment_.tilt}(x, y); }
    Points At(const Points& places) const { return Placed(places, Seat(), moment_.tilt); }

    Canvas& canvas_;
    Moment moment_;
};

// The runner strikes sparks from the ground.
void DrawSparks(Canvas& canvas, int frame) {
    // Seeding with the frame gives a frame the same sparks each time it is drawn, and other frames
    // their own.
    Random random(frame);
    for (int spark = 0; spark < 6; ++spark) {
        const Point way = Point{-1, 0}.Rotated(random.Real(3, 28));
        // Sparks start near the runner's rear end and fly back and slightly up.
        const Point at = Point{35, 71} + way * random.Real(1, 18);
        canvas.Fill(Line({at, at + way * 3}), kFire[2 + spark % 3]);
    }
}

}  // namespace

Canvas Sled(int frame) {
    Canvas canvas(kWidth, kHeight);
    if (frame < kGroundFrames) DrawSparks(canvas, frame);
    const SledPainter painter(canvas, kMoments[frame]);
    painter.Runner();
    painter.Rocket();
    painter.Driver();
    painter.Hull();
    return canvas;
}

}  // namespace art::hero

/*
 * Builds one sneaker call by call as shapes and materials; nothing is painted here. The
 * constructor makes the lining and a bare upper, and the other methods append panels to that upper
 * or parts to one of two lists, behind it and in front of it. Positions come from the stored last,
 * so one recipe follows the lines of different lasts. The lists keep the order of the calls, so
 * Tongue belongs before Laces and Bow, and Collar or Eyestay before a mark meant to lie on them.
 */
#include "sneakers/sneaker.h"

#include <cmath>

namespace art::sneakers {
namespace {

Shape UpperOutline(const Last& last) {
    Points outline{last.heel.front()};
    for (const Points& stretch : {last.heel, last.collar, last.throat, last.toe})
        outline.insert(outline.end(), stretch.begin(), stretch.end());
    outline.insert(outline.end(), {{132, 0}, {105, -4}, {105, -4}});
    return Patch(outline);
}

// The foot inside swells the heel and the toes; the upper turns under toward the sole, most at the arch.
double FootModelling(Point place) {
    // Worth 1 at the centre, about 0.37 one radius away along an axis and 0.02 at two radii, so
    // each spot fades out without an edge.
    const auto spot = [&](Point centre, double radius_x, double radius_y) {
        return std::exp(-std::pow((place.x - centre.x) / radius_x, 2) -
                        std::pow((place.y - centre.y) / radius_y, 2));
    };
    // The term with radius 200 is really a band along the whole shoe: 70 units from its centre it
    // still keeps 0.88 of its strength, while 10 units higher it is all but gone.
    return 0.42 * spot({15, 17}, 10, 9) + 0.55 * spot({119, 17}, 15, 6) + 0.45 * spot({70, 28}, 24, 9) -
           0.4 * spot({60, 2}, 26, 13) - 0.45 * spot({70, -1}, 200, 5) - 0.45 * spot({-2, 0}, 9, 12);
}

Part LiningOf(const Last& last, Color dye) {
    const Point back = last.collar.front(), front = last.collar.back();
    const Points rim{back + Point{1, -2}, back + (front - back) * 0.3 + Point{0, 3},
                     back + (front - back) * 0.65 + Point{0, 4}, front + Point{-2, 1}};
    Points inside = rim;
    inside.insert(inside.end(), {{front.x, 20}, {back.x + 6, 20}});
    return {Patch(inside) | Cord(rim, 4), Toned(dye, -2), {{Cord(rim, 5), Join::kPrinted, dye}}};
}

}  // namespace

Sneaker::Sneaker(const Last& last, const Material& upper, Color lining, Sole sole)
    : last_(last),
      sole_(std::move(sole)),
      lining_(LiningOf(last, lining)),
      upper_{UpperOutline(last), upper, {}, 9, FootModelling} {}

Sneaker& Sneaker::Add(const Shape& shape, Join join, const Material& material) {
    upper_.panels.push_back({shape, join, material});
    return *this;
}

Sneaker& Sneaker::Collar(const Material& material, double depth) {
    Points edge = last_.collar;
    edge.insert(edge.begin(), edge.front() - Point{10, 2});
    return Add(Cord(edge, 2 * depth), Join::kPadded, material);
}

Sneaker& Sneaker::Eyestay(const Material& material, double depth) {
    Points edge = last_.throat;
    // Joins the band to the collar's end and stops it at 0.9 of the throat; Laces keeps its rows
    // within the same share.
    edge.insert(edge.begin(), last_.collar.back());
    edge.back() = StationOn(last_.throat, 0.9).at;
    return Add(Cord(edge, 2 * depth), Join::kSewn, material);
}

Sneaker& Sneaker::Comet(Point head, const Material& material, Color star) {
    // All four shapes are drawn around the origin, tails on the heel side, and moved by the same
    // head. The star comes last because the dot would cover it.
    const Shape tail = Plate({{0, 8}, {-38, 15}, {-22, 6}, {-44, 5}, {-22, -1}, {-32, -4}, {0, -7}});
    return Add(tail.Moved(head), Join::kBonded, material)
        .Add(Plate({{0, 4}, {-24, 3}, {0, -3}}).Moved(head), Join::kPrinted, kLemon)
        .Add(Dot(head, 8.4), Join::kBonded, material)
        .Add(Star(head + Point{0.5, -0.5}, 4, 7.4, 2.8), Join::kPrinted, {star, Finish::kLight});
}

Sneaker& Sneaker::Tongue(const Material& material, Color label) {
    const double length = last_.tongue_length, thickness = last_.tongue_thickness;
    const Station top = StationOn(last_.throat, 0);
    Points outline{top.Offset(0, -10), top.Offset(3 - length, -5), top.Offset(-length, thickness * 0.3),
                   top.Offset(2 - length, thickness + 1)};
    // The tongue thins toward the toe: at shares 0.05, 0.35 and 0.7 it stands 0.975, 0.825 and
    // 0.65 of its thickness above the throat. Laces and Strap use the same taper to lie on it, so
    // change all three together.
    for (const double share : {0.05, 0.35, 0.7})
        outline.push_back(StationOn(last_.throat, share).Offset(0, thickness * (1 - share * 0.5)));
    outline.insert(outline.end(), {last_.throat.back() + Point{3, 0}, {80, 14}});
    const Shape tag = Cord({top.Offset(5 - length, thickness - 2), top.Offset(9 - length, thickness - 2)}, 6);
    // A shoe with a tongue bends just beyond it, and creases there.
    Add(Repeated(Cord({{3, 0}, {2, -4}, {4, -8}}), 2, {5, -0.5}).Moved(last_.throat.back()), Join::kGroove);
    return TrimBehind({Patch(outline), material, {{tag, Join::kBonded, label}}, 5});
}

Sneaker& Sneaker::Laces(Color lace, Color eyelet, int rows, double width) {
    // With 5 rows the shares run from 0.04 to 0.82. The furthest point asked for, a quarter row
    // past the last, gives 0.87, still short of the eyestay's end.
    const auto row_share = [&](double row) { return 0.04 + 0.86 * row / (rows - 0.6); };
    const auto crest = [&](double row) {
        const double share = row_share(row);
        return StationOn(last_.throat, share).Offset(0, last_.tongue_thickness * (1 - share * 0.5));
    };
    for (int row = 0; row < rows; ++row) {
        const Station station = StationOn(last_.throat, row_share(row));
        const Point hole = station.Offset(0, -5);
        Add(Dot(hole, 3), Join::kEtched, {eyelet, Finish::kMetal});
        // The last row has no next one to cross to, so there is one crossing fewer than rows.
        if (row + 1 < rows)
            TrimBehind(
                {Cord({crest(row), StationOn(last_.throat, row_share(row + 1)).Offset(0, -2)}, width - 0.6),
                 Toned(lace, -1)});
        Trim({Cord({hole, station.Offset(0.2, 1), crest(row + 0.25)}, width), lace, {}, 2});
    }
    return *this;
}

Sneaker& Sneaker::Bow(Color lace) {
    const Point knot = StationOn(last_.throat, 0.08).Offset(0, last_.tongue_thickness);
    const Shape high_loop = Cord({{0, 0}, {-1, 8}, {3, 16}, {9, 16}, {7, 8}, {0, 0}}, 2.6);
    const Shape low_loop = Cord({{0, 0}, {9, 5}, {19, 5}, {20, -1}, {10, -2}, {0, 0}}, 2.6);
    const Shape end = Cord({{0, 0}, {-8, -3}, {-14, -11}, {-15, -21}}, 2.4);
    return TrimBehind({high_loop.Moved(knot), lace})
        .Trim({end.Moved(knot), lace, {{Block(-20, -25, 10, 8).Moved(knot), Join::kEtched, kSteel}}})
        .Trim({low_loop.Moved(knot), lace})
        .Trim({Dot(knot, 3), lace});
}

Sneaker& Sneaker::Strap(double share, double length, const Material& material, Color stud) {
    const Station station = StationOn(last_.throat, share);
    const double top = last_.tongue_thickness * (1 - share * 0.5) + 2, end = -length;
    // The inset narrows the sides and lifts the pointed end but leaves the top edge where it is.
    // So band(1.6) less band(2.6) is a thin line down both sides and round the end, open at the
    // top.
    const auto band = [&](double inset) {
        const double half = 6 - inset;
        return Plate({station.Offset(-half, top), station.Offset(half, top), station.Offset(half, end - 1),
                      station.Offset(half / 2, end - half), station.Offset(-half / 2, end - half),
                      station.Offset(-half, end - 1)});
    };
    const Shape keeper = Cord({station.Offset(-6, top - 6), station.Offset(6, top - 6)}, 2.8);
    return Trim({band(0),
                 material,
                 {{band(1.6) - band(2.6), Join::kStitch},
                  {Dot(station.Offset(0, end), 2.4), Join::kPadded, {stud, Finish::kMetal}}}})
        .Trim({keeper, {stud, Finish::kMetal}});
}

Sneaker& Sneaker::PullTab(const Material& material) {
    const Shape loop = Cord({{0, -12}, {-6, -3}, {-7, 6}, {-3, 7}, {1, -3}}, 3.4);
    return TrimBehind({loop.Moved(last_.collar.front()), material});
}

Sneaker& Sneaker::Trim(Part part) {
    in_front_.push_back(std::move(part));
    return *this;
}

Sneaker& Sneaker::TrimBehind(Part part) {
    behind_.push_back(std::move(part));
    return *this;
}

}  // namespace art::sneakers

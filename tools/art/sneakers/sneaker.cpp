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

// The foot inside swells the heel and the toes and leaves hollows at the arch and behind the ankle.
double FootModelling(Point place) {
    const auto spot = [&](Point centre, double radius_x, double radius_y) {
        return std::exp(-std::pow((place.x - centre.x) / radius_x, 2) -
                        std::pow((place.y - centre.y) / radius_y, 2));
    };
    return 0.3 * spot({17, 15}, 10, 8) + 0.3 * spot({118, 14}, 14, 5) + 0.2 * spot({72, 24}, 14, 8) -
           0.42 * spot({58, 2}, 30, 10) - 0.3 * spot({22, 33}, 10, 7) - 0.25 * spot({100, 12}, 5, 12);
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
    edge.insert(edge.begin(), last_.collar.back());
    edge.back() = StationOn(last_.throat, 0.9).at;
    return Add(Cord(edge, 2 * depth), Join::kSewn, material);
}

Sneaker& Sneaker::Comet(Point head, const Material& material, Color star) {
    const Shape tail = Plate({{0, 8}, {-38, 13}, {-22, 5}, {-44, 4}, {-22, -1}, {-32, -5}, {0, -7}});
    return Add((tail | Dot({0, 0}, 8.4)).Moved(head), Join::kBonded, material)
        .Add(Star(head + Point{0.5, 0.5}, 4, 7, 2.4), Join::kPrinted, {star, Finish::kLight});
}

Sneaker& Sneaker::Tongue(const Material& material, Color label) {
    const double length = last_.tongue_length, thickness = last_.tongue_thickness;
    const Station top = StationOn(last_.throat, 0);
    Points outline{top.Offset(0, -10), top.Offset(3 - length, -5), top.Offset(-length, thickness * 0.3),
                   top.Offset(2 - length, thickness + 1)};
    for (const double share : {0.05, 0.35, 0.7})
        outline.push_back(StationOn(last_.throat, share).Offset(0, thickness * (1 - share * 0.5)));
    outline.insert(outline.end(), {last_.throat.back() + Point{3, 0}, {80, 14}});
    const Shape tag = Cord({top.Offset(5 - length, thickness - 2), top.Offset(9 - length, thickness - 2)}, 6);
    return TrimBehind({Patch(outline), material, {{tag, Join::kBonded, label}}, 5});
}

Sneaker& Sneaker::Laces(Color lace, Color eyelet, int rows, double width) {
    const auto row_share = [&](double row) { return 0.04 + 0.86 * row / (rows - 0.6); };
    const auto crest = [&](double row) {
        const double share = row_share(row);
        return StationOn(last_.throat, share).Offset(0, last_.tongue_thickness * (1 - share * 0.5));
    };
    for (int row = 0; row < rows; ++row) {
        const Station station = StationOn(last_.throat, row_share(row));
        const Point hole = station.Offset(0, -5);
        Add(Dot(hole, 3), Join::kEtched, {eyelet, Finish::kMetal});
        if (row + 1 < rows)
            TrimBehind(
                {Cord({crest(row), StationOn(last_.throat, row_share(row + 1)).Offset(0, -2)}, width - 0.6),
                 Toned(lace, -1)});
        Trim({Cord({hole, station.Offset(0.2, 1), crest(row + 0.25)}, width), lace, {}, 2});
    }
    return *this;
}

Sneaker& Sneaker::Bow(Color lace) {
    const Point knot = StationOn(last_.throat, 0.06).Offset(0, last_.tongue_thickness);
    const Shape loop = Cord({{0, 0}, {6, 7}, {15, 10}, {19, 6}, {12, 2}, {0, 0}}, 2.6);
    const Shape end = Cord({{0, 0}, {8, -1}, {17, -3}, {23, -2}}, 2.4);
    TrimBehind({end.Moved(knot), lace, {{Block(19, -6, 8, 8).Moved(knot), Join::kEtched, kSteel}}});
    return Trim({loop.Moved(knot), lace}).Trim({Dot(knot, 2.9), lace});
}

Sneaker& Sneaker::Strap(double share, double length, const Material& material, Color stud) {
    constexpr double kWidth = 11;
    const Station station = StationOn(last_.throat, share);
    const Point top = station.Offset(0, last_.tongue_thickness * (1 - share * 0.5) - 3),
                end = station.Offset(0, -length);
    return Trim({Cord({top, end}, kWidth),
                 material,
                 {{Cord({top, end}, kWidth - 4) - Cord({top, end}, kWidth - 6), Join::kStitch},
                  {Dot(end, 2.9), Join::kPadded, {stud, Finish::kMetal}}}});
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

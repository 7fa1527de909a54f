#pragma once

#include "sneakers/lasts.h"
#include "sneakers/part.h"

namespace art::sneakers {

// The one description of a pair from which all its pictures are drawn. It is put together as a
// cobbler would: an upper on a last and a sole, then panels, then fastenings and trims, each over the
// ones before.
class Sneaker {
public:
    Sneaker(const Last& last, const Material& upper, Color lining, Sole sole);

    // Adds a panel to the upper.
    Sneaker& Add(const Shape& shape, Join join, const Material& material = kClear);
    // The padded band around the opening, and the band that carries the eyelets.
    Sneaker& Collar(const Material& material, double depth = 7);
    Sneaker& Eyestay(const Material& material, double depth = 10);
    // The house mark: a comet with a star in its head, flying toward the toe.
    Sneaker& Comet(Point head, const Material& material, Color star);

    Sneaker& Tongue(const Material& material, Color label);
    // Crossed laces through metal eyelets, and the bow that ties them.
    Sneaker& Laces(Color lace, Color eyelet, int rows, double width = 3.4);
    Sneaker& Bow(Color lace);
    // A strap across the throat, a share of the way down it, closed with a stud.
    Sneaker& Strap(double share, double length, const Material& material, Color stud);
    Sneaker& PullTab(const Material& material);
    // Anything else that stands out in front of the sneaker, or behind it.
    Sneaker& Trim(Part part);
    Sneaker& TrimBehind(Part part);

    const Sole& Underfoot() const { return sole_; }
    // The far side of the opening, which a leg would hide.
    const Part& Lining() const { return lining_; }
    const Parts& Behind() const { return behind_; }
    const Part& Upper() const { return upper_; }
    const Parts& InFront() const { return in_front_; }

private:
    Last last_;
    Sole sole_;
    Part lining_, upper_;
    Parts behind_, in_front_;
};

// The pairs of the first case, and the showy ones that follow them, in the order of the cases.
std::vector<Sneaker> StreetPairs();
std::vector<Sneaker> ShowyPairs();

}  // namespace art::sneakers

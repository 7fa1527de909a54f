#pragma once

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace orvik::sound {

// A measurement and the limits that it must keep.
struct Figure {
    std::string heading = {};
    double value = 0;
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
};

// Prints measurements as tables and remembers those that are out of bounds.
class Report {
public:
    explicit Report(std::ostream& out) : out_(out) {}

    // Prints one row. Headings that differ from the last row's start a new table.
    void AddRow(const std::string& name, const std::vector<Figure>& figures);

    // Prints the verdict, and tells whether every limit was kept.
    bool Finish();

private:
    std::ostream& out_;
    std::string headings_;
    std::string faults_;
};

}  // namespace orvik::sound

/*
 * Checks each row's figures as it prints them, but holds the failures back until the verdict, so
 * that they stand together below the tables.
 */
#include "checks/report.h"

#include <iomanip>
#include <sstream>

namespace orvik::sound {
namespace {

constexpr int kNameWidth = 18;
constexpr int kColumnWidth = 11;

}  // namespace

void Report::AddRow(const std::string& name, const std::vector<Figure>& figures) {
    std::ostringstream headings;
    std::ostringstream values;
    // Left at the default six digits, unlike the values, so that 1.004 against a limit of 1 does
    // not read as 1.00.
    std::ostringstream faults;
    values << std::fixed << std::setprecision(2);
    for (const Figure& figure : figures) {
        headings << std::setw(kColumnWidth) << figure.heading;
        values << std::setw(kColumnWidth) << figure.value;
        // NaN fails both comparisons, so it is reported as a failure.
        if (figure.value >= figure.least && figure.value <= figure.most) continue;
        faults << "FAILED " << name << ": " << figure.heading << " is " << figure.value << ", outside "
               << figure.least << " to " << figure.most << '\n';
    }
    if (headings.str() != headings_) {
        headings_ = headings.str();
        out_ << '\n' << std::string(kNameWidth, ' ') << headings_ << '\n';
    }
    out_ << std::left << std::setw(kNameWidth) << name << values.str() << '\n';
    faults_ += faults.str();
}

bool Report::Finish() {
    out_ << '\n' << (faults_.empty() ? "Every limit is kept.\n" : faults_);
    return faults_.empty();
}

}  // namespace orvik::sound

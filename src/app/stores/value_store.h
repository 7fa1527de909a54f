#pragma once

#include <optional>
#include <string>

#include "engine/device.h"

namespace orvik {

// One saved number, kept as a JSON object in a file of its own. Whatever it means, the number is the member
// "money"; other members of the file are carried along untouched. Changes stay in memory until Save.
class ValueStore {
public:
    // Reads the file. One that is missing or holds no JSON object gives a new store, without a value.
    ValueStore(Files& documents, std::string name);

    const std::string& Name() const { return name_; }
    bool IsMissing() const { return !money_; }
    // A missing value reads as 0.
    double Get() const { return money_.value_or(0); }
    void Set(double value) { money_ = value; }
    void Add(double amount) { Set(Get() + amount); }
    // What a scene does, when it is built, to every store that it uses.
    void DefaultToZero() { Set(Get()); }

    // A file that cannot be written keeps its earlier text.
    void Save() const;

private:
    Files* documents_;
    std::string name_;
    std::optional<double> money_;
    std::string other_members_;  // as JSON text
};

}  // namespace orvik

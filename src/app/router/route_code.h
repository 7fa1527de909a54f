#pragma once

#include <optional>

#include "app/stores/stores.h"

namespace orvik {

// The scene that the router shows next. A scene that may leave through the router writes its code on entry.
// The numbers are saved, in the store `basementNum`.
enum class RouteCode { Basement = 0, Basement2 = 1, LevelSelect = 2, Game = 3, Game5 = 4, Menu = 5 };

inline void WriteRouteCode(Stores& stores, RouteCode code) {
    stores.basementNum.Set(static_cast<int>(code));
}

// Nothing if the store holds any other number.
inline std::optional<RouteCode> ReadRouteCode(const Stores& stores) {
    for (int code = 0; code <= static_cast<int>(RouteCode::Menu); ++code)
        if (stores.basementNum.Get() == code) return static_cast<RouteCode>(code);
    return std::nullopt;
}

}  // namespace orvik

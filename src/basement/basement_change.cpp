/*
 * Pairs each room's route code with the other room's scene: RouteCode::Basement leads to
 * "basement2", RouteCode::Basement2 to "basement".
 */
#include "basement/basement_change.h"

#include "basement/basement_room.h"

namespace orvik {
namespace {

Router::Routes Between(const BasementRoom& one, const BasementRoom& other) {
    return {{one.entryCode, other.sceneName}, {other.entryCode, one.sceneName}};
}

}  // namespace

BasementChange::BasementChange(App& owner) : Router(owner, 1000ms, Between(Room1(), Room2())) {}

}  // namespace orvik

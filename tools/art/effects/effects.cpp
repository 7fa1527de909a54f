/*
 * Runs the four groups' adders in turn on one shared gallery.
 */
#include "effects/effect_parts.h"
#include "subjects.h"

namespace art {

void AddEffects(Gallery& gallery) {
    using namespace effects;
    for (const auto add : {AddBlasts, AddPickups, AddSigns, AddAnomalies}) add(gallery);
}

}  // namespace art

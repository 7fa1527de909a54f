/*
 * Adds the portrait pictures to the gallery, group by group, in a fixed order.
 */
#include "portraits/pictures.h"
#include "subjects.h"

namespace art {

void AddPortraits(Gallery& gallery) {
    portraits::AddStoryPortraits(gallery);
    portraits::AddRadioCalls(gallery);
    portraits::AddCollectors(gallery);
    portraits::AddCover(gallery);
}

}  // namespace art

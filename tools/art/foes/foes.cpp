/*
 * Fills the gallery with the foes, calling each group's function in turn.
 */
#include "foes/bestiary.h"
#include "subjects.h"

namespace art {

void AddFoes(Gallery& gallery) {
    using namespace foes;
    for (const auto add : {AddAliens, AddApes, AddBeetles, AddRocket, AddGoblins, AddGlitches}) add(gallery);
}

}  // namespace art

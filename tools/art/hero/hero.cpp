#include "subjects.h"

namespace art {

void AddHero(Gallery&) {}

}  // namespace art

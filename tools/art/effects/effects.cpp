#include "subjects.h"

namespace art {

void AddEffects(Gallery&) {}

}  // namespace art

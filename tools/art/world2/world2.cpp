#include "subjects.h"

namespace art {

void AddWorld2(Gallery&) {}

}  // namespace art

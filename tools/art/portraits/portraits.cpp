#include "subjects.h"

namespace art {

void AddPortraits(Gallery&) {}

}  // namespace art

#include "subjects.h"

namespace art {

void AddFoes(Gallery&) {}

}  // namespace art

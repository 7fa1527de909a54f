#include "subjects.h"

namespace art {

void AddWorld4(Gallery&) {}

}  // namespace art

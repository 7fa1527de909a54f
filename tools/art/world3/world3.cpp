#include "subjects.h"

namespace art {

void AddWorld3(Gallery&) {}

}  // namespace art

#include "subjects.h"

namespace art {

void AddWorld5(Gallery&) {}

}  // namespace art

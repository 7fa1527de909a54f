#include "subjects.h"

namespace art {

void AddWorld1(Gallery&) {}

}  // namespace art

#include "subjects.h"

namespace art {

void AddBasement(Gallery&) {}

}  // namespace art

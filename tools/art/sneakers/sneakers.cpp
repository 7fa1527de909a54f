#include "subjects.h"

namespace art {

void AddSneakers(Gallery&) {}

}  // namespace art

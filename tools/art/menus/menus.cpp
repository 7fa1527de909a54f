#include "subjects.h"

namespace art {

void AddMenus(Gallery&) {}

}  // namespace art

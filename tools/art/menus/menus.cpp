#include "kit/font.h"
#include "subjects.h"

namespace art {

void AddMenus(Gallery& gallery) {
    gallery.push_back({"font.png", FontSheet});
}

}  // namespace art

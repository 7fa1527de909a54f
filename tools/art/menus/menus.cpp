/*
 * Registers the font sheet, then the pictures of the menu parts, in a fixed order.
 */
#include "kit/font.h"
#include "menus/menu_parts.h"
#include "subjects.h"

namespace art {

void AddMenus(Gallery& gallery) {
    using namespace menus;
    gallery.push_back({"font.png", FontSheet});
    for (const auto add : {AddStudio, AddTitle, AddIcons, AddSpeechBoxes}) add(gallery);
}

}  // namespace art

// The icons of the menu entry, which are not the game's own pictures: they are installed apart.
#pragma once

#include "kit/gallery.h"

namespace art {

// Below icons/hicolor/, by the freedesktop layout, at the sizes that desktops ask for.
void addIcons(Gallery& gallery);

}  // namespace art

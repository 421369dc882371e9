// The backgrounds: all of them darker and duller than anything that is played with.
#pragma once

#include "kit/gallery.h"

namespace art {

void addPanels(Gallery& gallery);
void addPads(Gallery& gallery);

// The machine hall behind the menus, 1024 units square.
void paintHall(Canvas& canvas);

}  // namespace art

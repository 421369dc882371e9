// The pictures of the menus and overlays. Many show pieces of the play field, which they take
// from the gallery when they are painted.
#pragma once

#include "kit/gallery.h"

namespace art {

void addButtons(Gallery& gallery);
void addMapIcons(Gallery& gallery);
void addMessages(Gallery& gallery);
void addHelpCards(Gallery& gallery);
void addTitles(Gallery& gallery);

}  // namespace art

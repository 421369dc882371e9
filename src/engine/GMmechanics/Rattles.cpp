/*
 * Judges a contact by how soon it follows the pair's last one; contacts with sensors pass
 * unrecorded.
 */
#include "engine/GMmechanics/Rattles.h"

#include "engine/GMmechanics/watching.h"

namespace tolvaro {

bool Rattles::news(const Body& listener, const Contact& contact) {
    if (!contact.solid) return true;
    Rattle& rattle = pairs_[{listener.serial(), contact.otherBody}];
    const Duration now = clock_.now();
    // An end keeps the verdict of its begin.
    if (contact.began) rattle.going = now < rattle.quietUntil;
    rattle.quietUntil = now + watching::rattleTime;
    return !rattle.going;
}

}  // namespace tolvaro

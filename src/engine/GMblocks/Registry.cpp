/*
 * Owns the level's pieces and passes resets, passability and lightning on to them.
 */
#include "engine/GMblocks/Registry.h"

#include "engine/GMblocks/BlockAsset.h"

namespace tolvaro {

Registry::Registry() = default;
// Defined here because deleting the pieces needs BlockAsset complete.
Registry::~Registry() = default;

void Registry::add(std::unique_ptr<BlockAsset> piece) {
    pieces_.push_back(std::move(piece));
}

void Registry::resetBlocks() {
    for (const auto& piece : pieces_) piece->reset();
}

void Registry::toggleINVINCblocks(bool passable) {
    for (const auto& piece : pieces_) piece->INVINCswitch(passable);
}

void Registry::strikeAny(Random& random) {
    // A strike on a piece that declines it is not passed to another.
    if (!pieces_.empty()) pieces_[random.between(0, blkCnt() - 1)]->rcvStrike();
}

}  // namespace tolvaro

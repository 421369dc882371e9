#pragma once

#include <memory>
#include <vector>

#include "runtime/Random.h"

namespace tolvaro {

class BlockAsset;

// The pieces of a level, in the order they were placed.
class Registry {
public:
    Registry();
    ~Registry();

    void add(std::unique_ptr<BlockAsset> piece);
    int blkCnt() const { return static_cast<int>(pieces_.size()); }

    void resetBlocks();

    // Every piece is asked, and every breakable block answers. None was built before the level
    // let the invincible ball come, for a level that does so says it before its first piece.
    void toggleINVINCblocks(bool passable);
    void strikeAny(Random& random);

private:
    std::vector<std::unique_ptr<BlockAsset>> pieces_;
};

}  // namespace tolvaro

// The coins and gems that fall towards the paddle.
#pragma once

#include <optional>

#include "engine/gems.h"
#include "runtime/Group.h"

namespace tolvaro {

struct Play;

// Where caught coins and gems fly to.
inline constexpr Vec2 coinCounter{-60, -480};

enum class Coin { five, one };

// One that a bank or a chest has made ahead of time, and that waits hidden above the field.
class Pregen {
public:
    virtual ~Pregen() = default;
    virtual void activatepregen() = 0;
};

// Without a place a pickup starts above the field; without a kind it is drawn.
class Pickups {
public:
    explicit Pickups(Play& play);

    void dropCoin(std::optional<Vec2> at = std::nullopt, std::optional<Coin> kind = std::nullopt);
    void dropGem(Gem kind, std::optional<Vec2> at = std::nullopt);

    Pregen& pregenCoin();
    Pregen& pregenGem();

private:
    Coin drawCoin();

    Play& play_;
    Owned<Group> GMcoins_;
};

}  // namespace tolvaro

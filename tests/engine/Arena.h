#pragma once

#include "engine/gameCtrl/Level.h"
#include "support.h"

namespace tolvaro {

using Pieces = std::function<void(LevelBuilder&)>;

struct ArenaRules {
    int level = 6;
    bool HD = false;
    int HZA = 0;
    std::uint64_t seed = 1;
    Size screen = layoutSize;
};

struct ArenaSave {
    explicit ArenaSave(int level) {
        admitTo(save, level);
        save.setConfig({.LIFEBANK = 3});
    }
    SaveFolder save;
};

// The real game, ready to launch in a small level of the test's own. The field has its full width
// and, unless it is a bonus level, an exit in the top-left corner.
class Arena : public ArenaSave, public TestGame {
public:
    static constexpr Vec2 exitPlace{-270, -430};

    explicit Arena(
        const Pieces& pieces = [](LevelBuilder&) {}, const ArenaRules& rules = {})
        : ArenaSave(rules.level),
          TestGame(
              save,
              {{.HD = rules.HD, .HZA = rules.HZA}, rules.screen, rules.seed, catalogueOf(pieces)}) {
        goToLevel(*this, rules.level);
        device.sounds.clear();
    }

    Ball& ball() const { return play()->ball(); }
    Paddle& paddle() const { return play()->paddle(); }
    Counters& counters() const { return play()->counters; }
    EffectFlags& effects() const { return play()->effects; }
    int score() const { return counters().levelScore; }

    std::vector<Sighting> bodies(int name) const { return app.runtime.physics.find({name}); }
    bool worldRuns() const { return !app.runtime.physics.paused(); }

    void launch() { tap(Vec2{0, 450}); }

    void dragPaddle(float by) {
        touch(Touch::Phase::began, {0, 450});
        touch(Touch::Phase::moved, {by, 450});
        touch(Touch::Phase::ended, {by, 450});
    }

    // The ball comes up at that place from below, bounces off or passes, and is taken away again.
    void hit(Vec2 place, int times = 1) {
        for (int i = 0; i < times; ++i) {
            throwBall(place + Vec2{0, 90}, {0, -600});
            wait(300ms);
            if (!play()->mechanics().ended()) ball().rest();
        }
    }

    void give(PillType type) { play()->attempt->pillCtrl.pillCaught(type); }
    void strike() { play()->block.strikeAny(app.runtime.random); }

    void restart() {
        tapPause(*this);
        tap("RESTART");
    }

private:
    static Catalogue catalogueOf(const Pieces& pieces) {
        return [pieces](int number, LevelBuilder& level) {
            isBonusLevel(number) ? level.hideExit() : level.buildExit(1, 1, number + 1);
            level.setEdges(1, 20);
            level.setArtPanels(1, 2, 1);
            pieces(level);
        };
    }
};

// The middle of the two by two cells from row 10, column 10, where most fixtures put their piece.
inline constexpr Vec2 middle{0, -146};

}  // namespace tolvaro

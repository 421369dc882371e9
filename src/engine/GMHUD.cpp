/*
 * Builds the strip along the top and rewrites its texts on request. The figures live in the
 * counters and the saved configuration, so a change made there shows only after the matching
 * update call. The score, coin and life texts stay empty until such a call or `resetHUD`, while
 * the level's label is written once, at construction.
 */
#include "engine/GMHUD.h"

#include "engine/Play.h"

namespace tolvaro {
namespace {

constexpr Color coinColor{240, 210, 150};
constexpr Color livesColor{125, 255, 25};
constexpr Color superBonusColor{255, 185, 0};
constexpr Color bonusColor{255, 125, 255};

// The strip along the top: score, coins and lives from the left, the level's name at the right.
constexpr Size stripSize{800, 80};
constexpr float stripY = -472;
constexpr float textY = -464;
constexpr float textSize = 20;
constexpr float scoreX = -216;
constexpr float coinsX = -70;
constexpr float livesX = 100;
constexpr float labelX = 290;

Owned<Group> buildStrip(Play& play) {
    auto strip = own(play.layers.GMUI->group());
    strip->picture(play.art.gameImgPath("HUDBG"), stripSize, {0, stripY});
    return strip;
}

// The bonus flag is tested first, and a bonus level counts from the last path level: one past it
// reads BONUS 1.
std::string levelLabel(const GameFlags& flags) {
    if (flags.bonusLaunched) return fmt::format("BONUS {}", flags.levelCalled - lastPathLevel);
    if (flags.levelCalled > lastBonusLevel) return "SUPER BONUS";
    return fmt::format("LEVEL {}", flags.levelCalled);
}

}  // namespace

// `strip_` has to be built before the texts, since `addText` puts each of them into it.
HUD::HUD(Play& play)
    : play_(play),
      strip_(buildStrip(play)),
      scoreText_(addText(white, scoreX, Anchor::left)),
      coinText_(addText(coinColor, coinsX, Anchor::left)),
      livesText_(addText(livesColor, livesX, Anchor::left)) {
    const Color labelColor = play.flags.levelCalled > lastBonusLevel ? superBonusColor : white;
    addText(labelColor, labelX, Anchor::right).look.text = levelLabel(play.flags);
}

// In a launched bonus level the bonus colour replaces whatever colour is passed, the label's
// included.
Text& HUD::addText(Color color, float x, Vec2 anchor) {
    Text& text =
        strip_->text("", textSize, play_.flags.bonusLaunched ? bonusColor : color, {x, textY});
    text.anchor = anchor;
    return text;
}

void HUD::resetHUD() {
    updateScore(0);
    updateCoinTotal();
    updateLifeTotal();
}

void HUD::updateScore(int scoreToAdd) {
    play_.counters.levelScore += scoreToAdd;
    scoreText_.look.text = std::to_string(play_.counters.levelScore);
}

void HUD::updateCoinTotal() {
    const Counters& counters = play_.counters;
    coinText_.look.text =
        play_.flags.bonusLaunched
            ? fmt::format("{}/{}", counters.bonusCoinToAdd, counters.bonusCoinsPossible)
            : std::to_string(play_.settings.configTable.COINCOUNT);
}

void HUD::updateLifeTotal() {
    ConfigTable& config = play_.settings.configTable;
    // Each store is raised to 0 by itself before `lives()` is read: -2 and 3 become 0 and 3, not 1
    // in all.
    for (int* store : {&config.LIFEBANK, &config.LIVESPURCHASED}) {
        if (*store >= 0) continue;
        *store = 0;
        play_.settings.saveData();
    }
    livesText_.look.text =
        play_.flags.bonusLaunched
            ? fmt::format("{}/{}", play_.counters.xLivesGrabbed, play_.level.totalXLives)
            : std::to_string(config.lives());
}

}  // namespace tolvaro

#include "engine/GMHUD.h"

#include "engine/Play.h"

namespace tolvaro {
namespace {

constexpr Color coinColor{240, 210, 150};
constexpr Color livesColor{125, 255, 25};
constexpr Color superBonusColor{255, 185, 0};
constexpr Color bonusColor{255, 125, 255};

Owned<Group> buildStrip(Play& play) {
    auto strip = own(play.layers.GMUI->group());
    strip->picture(play.art.gameImgPath("HUDBG"), {800, 80}, {0, -472});
    return strip;
}

std::string levelLabel(const GameFlags& flags) {
    if (flags.bonusLaunched) return fmt::format("BONUS {}", flags.levelCalled - lastPathLevel);
    if (flags.levelCalled > lastBonusLevel) return "SUPER BONUS";
    return fmt::format("LEVEL {}", flags.levelCalled);
}

}  // namespace

HUD::HUD(Play& play)
    : play_(play),
      strip_(buildStrip(play)),
      scoreText_(addText(white, -216, Anchor::left)),
      coinText_(addText(coinColor, -70, Anchor::left)),
      livesText_(addText(livesColor, 100, Anchor::left)) {
    const Color labelColor = play.flags.levelCalled > lastBonusLevel ? superBonusColor : white;
    addText(labelColor, 290, Anchor::right).look.text = levelLabel(play.flags);
}

Text& HUD::addText(Color color, float x, Vec2 anchor) {
    Text& text = strip_->text("", 20, play_.flags.bonusLaunched ? bonusColor : color, {x, -464});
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

/*
 * Builds the walled area of a level and runs what moves or reacts in it. The constructor lays out
 * the backdrop, the bodies and the closed, still empty panels; the Level functions at the end pass
 * on the edges, art, exit and help card of a level. reveal opens the panels to where setEdges has
 * put the walls, so the edges must be set before the slide begins. The exit hears of the ball
 * twice: as contact begins, to clear the level, and as it ends, to halt the ball.
 */
#include "engine/GMcore/Field.h"

#include "engine/gameCtrl/Level.h"
#include "engine/gameCtrl/endings.h"

namespace tolvaro {
namespace {

constexpr Color wallColor{0, 0, 255};
constexpr Color killZoneColor{255, 0, 0};
constexpr Size killZoneSize{1200, 100};
constexpr Vec2 killZonePlace{0, 570};
constexpr Size topWallSize{1000, 50};
constexpr Vec2 topWallPlace{0, -475};
constexpr Size sideWallSize{28, 1200};

// The panels stay closed a moment, and then slide open to just outside the walls.
constexpr auto panelsStayClosed = 1500ms;
constexpr auto panelsSlide = 2500ms;

// The ball that has gone through the exit is stopped a moment after it has left it.
constexpr auto haltAfterExit = 50ms;

// A help card can be closed, by a tap on it or a touch of the paddle pad, once it has been read
// for a moment. Its close mark sits just inside its top-right corner.
constexpr auto helpCardHolds = 1s;
constexpr Vec2 helpCardPlace{0, -80};
constexpr Size helpCardSize{500, 500};
constexpr Size closeMarkSize{100, 100};
constexpr float closeMarkInset = 20;  // from the corner to the mark's centre, on each axis
// Measured from the card's centre, with y growing downwards: 500 / 2 - 20 puts the mark at 230,
// -230.
constexpr Vec2 closeMarkPlace{helpCardSize.width / 2 - closeMarkInset,
                              -helpCardSize.height / 2 + closeMarkInset};

constexpr Size panelSize{460, 960};
constexpr Size stripSize{32, 960};  // a rail or a shadow
constexpr float panelY = 32;

Owned<Group> buildBackdrop(Play& play) {
    auto backdrop = own(play.layers.GMbackdrop.group());
    backdrop->picture(
        play.switches.TESTMODE ? "art/bgGridTEST.png" : play.art.gameImgPath("bgGrid"), {700, 700},
        {0, -144});
    // Only the coloured shapes are made here. Their bodies come from the Field constructor with
    // the same size and place constants, so a changed constant moves both.
    backdrop->rect(killZoneSize, killZoneColor.at(play.switches.HZA), killZonePlace);
    backdrop->rect(topWallSize, wallColor.at(play.switches.HZA), topWallPlace);
    return backdrop;
}

}  // namespace

// Everything starts where the closed panels meet, but for the wall.
Field::Side::Side(Field& field, float towards)
    : outward(towards),
      wall(field.backdrop_->rect(sideWallSize, wallColor.at(field.play_.switches.HZA),
                                 {320 * outward, 150})),
      body(field.play_.physics, BodyName::wall, stndPhysics, sideWallSize, wall),
      shadow(field.shadows_.picture(field.play_.art.gameImgPath("panelShdw"), stripSize,
                                    {-4 * outward, 0}, outward > 0 ? 180 : 0)),
      panel(field.foreground_->group({250 * outward, panelY})),
      rail(field.foreground_->group({12 * outward, panelY})) {}

// Members are built in the order the class declares them. Each Side reaches into play_, the
// backdrop, the foreground and the shadows, so the two sides have to be declared after these.
Field::Field(Play& play)
    : play_(play),
      backdrop_(buildBackdrop(play)),
      foreground_(own(play.layers.GMsceneFG.group())),
      shadows_(foreground_->group()),
      capsuleLayer_(foreground_->group()),
      paddlePad_(backdrop_->rect({1000, 320}, transparent, {0, 320})),
      killZone_(play.physics, BodyName::kZone, {.sensor = true, .filter = collFltrKZone},
                killZoneSize, killZonePlace),
      topWall_(play.physics, BodyName::wall, stndPhysics, topWallSize, topWallPlace),
      left_(*this, -1),
      right_(*this, 1) {}

void Field::setEdges(int left, int right) {
    play_.level.leftEdge = left;
    play_.level.rightEdge = right;
    // Only x changes. The side bodies were made from these wall shapes, while the top wall's body
    // was given a fixed place.
    left_.wall.set({.x = cellSize * left - 346});
    right_.wall.set({.x = cellSize * right - 284});
}

void Field::setArtPanels(int left, int right, int pad) {
    const ArtPaths& art = play_.art;
    // Tiles 200 wide with centres 200 apart cover -400 to 400 without a gap. Pictures are added,
    // not replaced, so a second call would add another set.
    for (const int x : {-300, -100, 100, 300}) {
        backdrop_->picture(art.mapPath(numbered("dragPad", pad)), {200, 200}, {x, 412});
    }
    for (const auto& [side, number] : {std::pair{&left_, left}, std::pair{&right_, right}}) {
        side->panel.picture(art.mapPath(numbered("lvlArt", number)), panelSize);
        side->rail.picture(art.gameImgPath("panelRail"), stripSize);
    }
}

void Field::reveal(Action done) {
    foreground_->after(panelsStayClosed, [this, done = std::move(done)] {
        play_.sound.playSound(Sfx::lvlReveal);
        for (Side* side : {&left_, &right_}) {
            // The target is worked out when the slide starts, from where the wall is then. With
            // the right wall at 320 the panel's centre goes to 560 and its inner edge, 230 nearer,
            // to 330; `outward` mirrors this on the left.
            const auto slide = [side](Node& node, float outsideWall) -> Tween& {
                const float x = side->wall.position.x + outsideWall * side->outward;
                return node.to({.x = x}, panelsSlide).eased(Easing::inOutExpo);
            };
            slide(side->shadow, -7);
            slide(side->rail, 1);
            Tween& opening = slide(side->panel, 240);
            // Both panels take equally long, so one of them is enough to report the end, and
            // `done` is not called once for each side.
            if (side == &left_) opening.then(done);
        }
    });
}

void Field::buildExit(Cell cell, int next) {
    const Vec2 centre = cell.centreOf(twoCells);
    exit_ = own(play_.layers.GMaction.picture(play_.art.blkPath("exitBlock"), twoCells, centre));
    exitBody_.emplace(play_.physics, BodyName::exit, fieldSensor, twoCells, centre);
    exitBody_->onContact([this, next](Contact contact) { exitHit(contact, next); });
}

void Field::hideExit() {
    exitBody_.reset();
    exit_.reset();
}

// The hidden ball flies on through the exit, and is stopped when it has left it.
void Field::exitHit(Contact contact, int next) {
    Mechanics& mechanics = play_.mechanics();
    if (!contact.began) {
        // Contact can also end for a ball that has not been let out here, and that one is not
        // halted.
        if (mechanics.ballExited()) mechanics.haltBallAfter(haltAfterExit);
        return;
    }
    // Once play has ended, a touch of the exit no longer clears the level.
    if (mechanics.ended()) return;

    play_.counters.lvlComplete = play_.flags.levelCalled;
    play_.runtime.log("level unlocked={}", next);
    play_.runtime.log("level completed={}", play_.counters.lvlComplete);
    mechanics.exitBall();
    if (play_.header.pillType7) play_.attempt->pillCtrl.resetInvinc();
    levelCleared(play_);
}

void Field::publishHelp() {
    if (!play_.settings.configTable.SHOWHELP) return;

    helpCard_ = own(play_.layers.GMUI->group(helpCardPlace));
    helpCard_->picture(fmt::format("art/help/help{}{}", play_.flags.levelCalled, defImgType),
                       helpCardSize);
    helpCard_->picture(play_.art.skinImgPath("btnXOut"), closeMarkSize, closeMarkPlace);
    // The handlers are attached only after the hold, so an earlier tap closes nothing. During a
    // pause the card stays, and a later tap can still close it.
    helpCard_->after(helpCardHolds, [this] {
        const auto close = [this] {
            if (!play_.flags.gamePaused) helpCard_.reset();
        };
        helpCard_->onTap(close);
        paddlePad_.onTouch(*helpCard_, [close](Touch) { close(); });
    });
}

void Level::publishHelp() {
    play.field.publishHelp();
}

void Level::buildExit(int row, int col, int next) {
    play.field.buildExit({row, col}, next);
}

void Level::hideExit() {
    play.field.hideExit();
}

void Level::setEdges(int left, int right) {
    play.field.setEdges(left, right);
}

void Level::setArtPanels(int left, int right, int pad) {
    play.field.setArtPanels(left, right, pad);
}

}  // namespace tolvaro

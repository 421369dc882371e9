// The help cards: a title, a scene made of the game's own pieces, and a sentence or two.
#include <fmt/format.h>

#include "screens/card.h"
#include "screens/screens.h"
#include "screens/stage.h"

namespace art {
namespace {

using namespace palette;

// The lessons table drives everything here: a row holds a level, a title, a scene function and the
// words. addHelpCards registers one painter per row, and helpCard, when called, paints the card
// and heading, opens a clipped window, lets the scene fill it through a Stage, and writes the
// words last. The scenes keep no state of their own. Their coordinates start from the middle of
// the window, with y growing downward, and their pieces are named pictures or Stage's own
// drawings.
constexpr Size cardSize{500, 500};
// The window sits 28 above the card's middle, which leaves more room below it for the words at y =
// 167.
constexpr Point stageCentre{0, -28};

void basics(Stage& stage) {
    stage.spotlight({-60, -108}, 70, go);
    stage.put("exitBlock", {-60, -108}, 1.2);
    // The row has places 60 apart from -180 to 60, and the one at -60 is left empty. The shot goes
    // up through that gap to the exit, so the paddle, shot and exit share x = -60.
    for (const double x : {-180.0, 60.0}) stage.put("deadBlock1-2x1", {x, -62});
    stage.put("2x1/1-1", {-120, -62});
    stage.put("2x1/1-3", {0, -62});
    stage.put("paddleBarN1", {-60, 48});
    stage.shot({{-60, 20}, {-60, -82}});
    stage.way({{-88, 84}, {-170, 84}});
    stage.way({{-26, 84}, {50, 84}});
    stage.finger({-60, 80});
    stage.pill(Pill::longPaddle, {160, -100}, 0.85);
    stage.label("Longer", {160, -68});
    stage.pill(Pill::shortPaddle, {160, -14}, 0.85);
    stage.label("Shorter", {160, 18});
    stage.pill(Pill::magnet, {160, 72}, 0.85);
    stage.label("Magnet", {160, 104});
}

void gemsAndDoors(Stage& stage) {
    stage.put("ruby2", {-135, -72}, 1.5);
    // The arrow, gem and paddle share the window's x, so the gem reads as falling from it to the
    // paddle. The shot at x = 85 passes through the door to the exit in the same way.
    stage.way({{-135, -20}, {-135, 72}});
    stage.put("rubySing", {-135, 18}, 1.5, 15);
    stage.put("paddleBarS1", {-135, 100});
    stage.put("exitBlock", {85, -95});
    stage.slidingDoor({85, -15});
    stage.shot({{85, 85}, {85, -66}});
}

void livesAndGems(Stage& stage) {
    stage.spotlight({-140, -30}, 90, go);
    stage.put("xLifeBlock", {-140, -30}, 1.6);
    stage.label("Extra life", {-140, 50});
    stage.put("emldSing", {0, -30}, 2.4);
    stage.label("Loose gem", {0, 50});
    stage.pill(Pill::bigBall, {140, -30}, 1.35);
    stage.label("Big ball:\nbreaks blocks\nin one hit", {140, 74});
}

void banks(Stage& stage) {
    stage.spotlight({-95, -72}, 95, azure);
    stage.put("bankBlock", {-95, -72}, 1.7);
    stage.coin({-160, 10}, 0);
    stage.coin({-110, 50}, 3);
    stage.coin({-65, 8}, 17);
    stage.coin({-28, 55}, 13);
    stage.put("paddleBarN1", {-95, 104});
    stage.pill(Pill::coinRain, {125, -78}, 1.2);
    stage.label("Coin rain", {125, -36});
    stage.pill(Pill::paddleUp, {125, 40}, 1.2);
    stage.label("Paddle up", {125, 82});
}

void tickets(Stage& stage) {
    stage.spotlight({0, -35}, 130, gold);
    stage.put("ticket", {0, -35}, 2.3);
    stage.put("2x2/4-1", {-150, -70});
    stage.put("2x2/4-3", {150, -70});
    stage.shot({{-150, 40}, {-68, -2}});
    // Five tickets stand here because the card's words give five as the price of entry; the two
    // have to change together.
    for (const double x : {-100.0, -50.0, 0.0, 50.0, 100.0}) stage.put("ticket", {x, 95}, 0.85);
}

void keys(Stage& stage) {
    stage.spotlight({-110, -60}, 100, violet);
    stage.put("keyBlock", {-110, -60}, 2.2);
    stage.shot({{-165, 85}, {-120, -14}});
    stage.pill(Pill::invincible, {110, -60}, 1.4);
    stage.label("Invincible ball:\ncuts straight\nthrough blocks", {110, 22});
}

void killBlocks(Stage& stage) {
    stage.spotlight({0, -45}, 130, danger);
    stage.put("killBlock2", {0, -45}, 1.9);
    for (const double x : {-145.0, 145.0}) {
        stage.row("2x1/8-1", {x, -80}, 2);
        stage.put("killBlock1", {x, -25}, 1.3);
    }
    stage.shot({{-90, 95}, {-36, 26}});
}

void rotatingDoors(Stage& stage) {
    stage.rotatingDoor({85, -10}, true);
    stage.put("exitBlock", {130, -105});
    stage.way({{130, 90}, {130, -76}});
    stage.put("switchHinge2", {-135, -45}, 1.5);
    stage.label("Switch", {-135, -108});
    stage.shot({{-80, 95}, {-115, 14}});
}

void twinDoors(Stage& stage) {
    // The doors mirror each other, but side > 0 gives them opposite flags, so one switch is seen
    // with two doors in different states. The arrows run from near the switch towards them.
    for (const double side : {-1.0, 1.0}) {
        stage.rotatingDoor({side * 108, -52}, side > 0);
        stage.way({{side * 45, 50}, {side * 72, -16}});
    }
    stage.put("switchHinge0", {0, 72}, 1.3);
    stage.shot({{-160, 100}, {-52, 82}});
}

void fences(Stage& stage) {
    stage.put("exitBlock", {0, -105});
    stage.fence(Laser::switched, {-185, -55}, {185, -55});
    stage.put("switchBlockON", {120, 45}, 1.7);
    stage.label("Switch", {120, 90});
    stage.shot({{-150, 90}, {-45, -36}, {60, 24}});
}

void darkFences(Stage& stage) {
    // The last argument draws this fence switched off, and the block below it uses the OFF picture
    // to match. The lower pair shows the other state.
    stage.fence(Laser::switched, {-185, -85}, {20, -85}, false);
    stage.put("switchBlockOFF", {-82, -40}, 1.3);
    stage.fence(Laser::switched, {-185, 45}, {20, 45});
    stage.put("switchBlockON", {-82, 90}, 1.3);
    stage.put("sapp3", {135, -30}, 1.6);
    stage.label("Five hits free\nthe sapphire", {135, 52});
}

void gemRain(Stage& stage) {
    stage.spotlight({0, -5}, 110, violet);
    stage.pill(Pill::gemRain, {0, -5}, 1.5);
    stage.put("rubySing", {-165, -85}, 1.6, -15);
    stage.put("diamSing", {-65, -92}, 1.6, 10);
    stage.put("emldSing", {70, -88}, 1.6, 20);
    stage.put("ambSing", {165, -60}, 1.6);
    stage.put("sappSing", {-140, 25}, 1.6, 25);
    stage.put("pearlSing", {135, 40}, 1.6);
    stage.put("paddleBarN1", {0, 100});
}

void hiddenTickets(Stage& stage) {
    stage.put("2x2/6-1", {-145, -25}, 1.5);
    stage.put("ticket", {0, -25}, 1.5);
    // The block goes on after the ticket and 21 higher, so it covers the upper part and leaves the
    // rest peeping out. The three columns show one ticket at three moments, from left to right.
    stage.put("2x1/6-3", {0, -46}, 1.5);
    stage.spotlight({145, -25}, 85, gold);
    stage.put("ticket", {145, -25}, 1.6);
    stage.way({{-92, -25}, {-58, -25}});
    stage.way({{52, -25}, {86, -25}});
    stage.label("Hidden", {-145, 52});
    stage.label("Uncover it", {0, 52});
    stage.label("Hit it twice", {145, 52});
}

void portals(Stage& stage) {
    // Five blocks 60 apart wall off the left half from the right. One shot leads into the left
    // portal and another leaves the right one for the exit, so the portals read as the way across.
    for (const double y : {-120.0, -60.0, 0.0, 60.0, 120.0}) stage.put("deadBlock1-1x2", {0, y});
    stage.portal({-85, -45});
    stage.portal({80, 65});
    stage.shot({{-175, 90}, {-115, 0}});
    stage.shot({{125, 0}, {165, -62}});
    stage.put("exitBlock", {172, -92});
}

void laserColours(Stage& stage) {
    // A caption's index is cast straight to Laser, so this order must follow the order of that
    // enumeration. The four rows fall at y = -96, -32, 32 and 96; another kind of laser would need
    // a caption and a new spacing.
    constexpr std::array captions{"Has a switch", "On a timer", "Deadly!", "Drops coins"};
    for (int kind = 0; kind < std::ssize(captions); ++kind) {
        const double y = -96 + 64 * kind;
        stage.fence(static_cast<Laser>(kind), {-185, y}, {55, y});
        stage.label(captions[kind], {142, y});
    }
}

void safes(Stage& stage) {
    stage.put("safe2", {-115, -45}, 1.4);
    stage.way({{-38, -45}, {34, -45}});
    stage.label("8 hits", {0, -72});
    stage.put("safe5", {115, -45}, 1.4);
    stage.shot({{-175, 100}, {-135, 34}});
    stage.put("rubySing", {85, 50}, 1.3, 20);
    stage.put("diamSing", {140, 68}, 1.3, -12);
    stage.put("paddleBarS1", {115, 108});
}

void storm(Stage& stage) {
    stage.row("2x1/8-1", {80, 95}, 4);
    for (const double x : {-10.0, 170.0}) stage.put("2x2/4-1", {x, 48});
    stage.put("2x2/4-4", {50, 48});
    stage.put("scar2x2-1", {110, 48});
    // The bolt is placed 250 from the struck block at -75 degrees, about (115, -193), and turned
    // by the same angle. Both uses of -75 must agree, or the bolt no longer points along the line
    // to the block.
    stage.put("lightningBolt", Point{50, 48} + polar(250, -75), 1, -75);
    stage.put("lightningHit", {50, 48}, 1.3);
    stage.pill(Pill::storm, {-125, -30}, 1.5);
    stage.label("Lightning storm", {-125, 24});
}

void furnaces(Stage& stage) {
    stage.put("poof", {-165, -92}, 0.6);
    // The base and the boiler are two layers of one piece, so they need the same point and scale.
    stage.put("flameBoilerBase", {-120, -30}, 1.6);
    stage.put("flameBoiler", {-120, -30}, 1.6);
    stage.shot({{-60, 100}, {-95, 34}});
    stage.put("exitBlock", {115, -100});
    stage.spout({45, -35}, 0);
    stage.spout({185, 35}, 180);
    stage.label("Flames are deadly!", {115, 90});
}

// The level becomes part of the file name, so it must be unique. The title shrinks to fit its room
// but the words do not, so their line breaks are set by hand to keep them inside the card.
struct Lesson {
    int level;
    const char* title;
    void (*scene)(Stage&);
    const char* words;
};

// The count is written out, so it has to grow with the list. With too few rows the last ones would
// be zeroed, and helpCard would call a null scene; too many do not compile.
constexpr std::array<Lesson, 18> lessons{{
    {1, "HOW TO PLAY", basics,
     "Drag below the paddle to move it.\nTap to launch the ball.\nReach the EXIT to win!"},
    {2, "GEMS AND DOORS", gemsAndDoors,
     "Hit a gem window and catch what falls.\nSliding doors open and close\nby themselves: time "
     "your shot."},
    {3, "LIVES AND GEMS", livesAndGems,
     "Hit hearts and gems with the ball.\nCatch capsules with the paddle."},
    {4, "PIGGY BANKS", banks, "Hit a bank and catch the coins.\nCoins buy lives and bonus rounds."},
    {5, "TICKETS", tickets,
     "A ticket hides under the blocks here.\nUncover it and hit it twice to take it.\nFive buy "
     "entry to a super bonus level."},
    {10, "BONUS KEYS", keys, "Hit the key, then reach the exit\nto unlock a bonus level."},
    {12, "DANGER!", killBlocks, "Red skulls destroy the ball.\nOnly an invincible ball is safe."},
    {19, "ROTATING DOORS", rotatingDoors,
     "Each hit on the switch\nturns the door one step.\nGreen means wide open."},
    {21, "LINKED DOORS", twinDoors,
     "One switch can work several doors.\nWatch them all as they turn."},
    {23, "LASER FENCES", fences,
     "The ball bounces off a blue laser.\nHit its switch to turn it off."},
    {24, "ON AND OFF", darkFences,
     "Some lasers start switched off.\nThe switch turns them on as well,\nso take care what you "
     "hit."},
    {25, "GEM RAIN", gemRain,
     "This capsule brings a shower of gems.\nDiamonds are worth 100 coins!"},
    {31, "HIDDEN TICKETS", hiddenTickets,
     "Many levels from here on hide a ticket.\nBreak the blocks over it, then hit\nthe ticket "
     "until it is yours."},
    {33, "PORTALS", portals,
     "In at one portal, out at the other.\nThey need a short rest after each trip."},
    {37, "KNOW YOUR LASERS", laserColours,
     "A red laser destroys the ball.\nSwitch it off before you cross."},
    {39, "GEM SAFES", safes,
     "Keep hitting a safe to crack it open,\nthen catch the gems as they fall."},
    {55, "LIGHTNING", storm,
     "Catch this capsule to call a storm.\nIts bolts strike at random\nand smash the blocks they "
     "hit."},
    {77, "FURNACES", furnaces,
     "Slip past while a flame is low,\nor hit the furnace ten times\nto put its flames out for "
     "good."},
}};

void helpCard(Canvas& canvas, const Gallery& gallery, const Lesson& lesson) {
    paintCard(canvas, cardSize);
    paintHeading(canvas, lesson.title, {0, -196}, 38, 380);
    canvas.placed({stageCentre}, [&] {
        const Shape window = box(Stage::size, 12);
        // The clip keeps a scene from spilling over the card, and pieces that pass the border are
        // cut there. The frame is drawn after the clip ends, so it lies whole over the cut edges.
        canvas.within(window, [&] {
            canvas.wash(Paint::radial({-60, -80}, 380, {hall, night}));
            canvas.fill(box({29, 29}).tiled(16, 10, {30, 30}), haze.faded(0.06));
            Stage stage(canvas, gallery);
            lesson.scene(stage);
        });
        canvas.solid(window.outline(3), polished(steel.toned(-0.2)), 1.5);
    });
    paintWords(canvas, lesson.words, {0, 167}, 23);
}

}  // namespace

void addHelpCards(Gallery& gallery) {
    for (const Lesson& lesson : lessons) {
        gallery.addSingle(
            fmt::format("art/help/help{}.png", lesson.level), cardSize,
            [&gallery, &lesson](Canvas& canvas) { helpCard(canvas, gallery, lesson); });
    }
}

}  // namespace art

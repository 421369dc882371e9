// Cards with fixed wording: tickets held, congratulations, the sign-up, credits and adverts.
#include <fmt/format.h>

#include "field/treasure.h"
#include "kit/fittings.h"
#include "kit/signs.h"
#include "screens/card.h"
#include "screens/screens.h"

namespace art {
namespace {

using namespace palette;

// Besides the slots on the card, this bounds the loop in `addMessages`, so six pictures come out,
// for 0 to 5 tickets. The offset of 2 in `ticketsHeld` centres a row of exactly five and has to
// change along with it.
constexpr int ticketsForEntry = 5;
constexpr Size ticketCard{500, 200};
constexpr Size bannerCard{500, 256};
constexpr Size signUpCard{500, 380};
constexpr Size creditsCard{500, 500};
constexpr Size advertCard{512, 512};

// The slots stand 84 apart, from x = -168 for slot 0 to x = 168 for slot 4. The first `count` of
// them hold a ticket and the rest an empty well of the same outline.
void ticketsHeld(Canvas& canvas, int count) {
    paintCard(canvas, ticketCard, orange);
    for (int slot = 0; slot < ticketsForEntry; ++slot) {
        const Placement place{{(slot - 2) * 84.0, -20}, 0.92, -62};
        if (slot < count) {
            halo(canvas, place.at, 58, gold.faded(0.4));
            paintTicket(canvas, place);
        } else {
            canvas.placed(place, [&] { well(canvas, ticketShape(), night); });
            // Drawn outside the placed block, the star takes only the slot's position, so it is
            // neither tilted by -62 nor shrunk to 0.92 like the well behind it.
            canvas.fill(starSign(14).moved(place.at), iron);
        }
    }
    // With 3 tickets this reads "3 OF 5 TICKETS"; a full row of 5 changes it to the invitation.
    const std::string caption = count < ticketsForEntry
                                    ? fmt::format("{} OF {} TICKETS", count, ticketsForEntry)
                                    : "READY TO PLAY!";
    paintHeading(canvas, caption, {0, 57}, 28, 400);
}

void trophy(Canvas& canvas) {
    // The box cuts away the capsule above y = -50 and is wider than it, so what is left is a
    // flat-topped bowl with a round bottom that ends at y = 13.
    const Shape cup = capsule({68, 130}).moved({0, -52}) - box({80, 70}).moved({0, -85});
    // The handles come before the cup, which then covers their inner parts: the cup reaches out to
    // x = 34, about the middle of each handle.
    canvas.raised(capsule({34, 36}).outline(6).moved({32, -24}).paired(), polished(gold), 3);
    canvas.raised(polygon({{-5, 8}, {5, 8}, {7, 30}, {20, 40}, {-20, 40}, {-7, 30}}),
                  polished(gold), 5);
    canvas.raised(cup, polished(gold), 20);
    canvas.raised(capsule({76, 8}).moved({0, -50}), polished(gold), 4);
    canvas.raised(box({58, 16}, 3).moved({0, 47}), enamel(wood), 3);
    canvas.sunken(starSign(17).moved({0, -21}), enamel(gold.toned(-0.35)), 3);
    sparkle(canvas, {-26, -46}, 14);
}

void gameComplete(Canvas& canvas) {
    paintCard(canvas, bannerCard);
    paintRays(canvas, {-145, 0}, 105, gold);
    // The trophy is drawn about its own origin, so this placement alone moves it onto the rays and
    // enlarges it by a quarter.
    canvas.placed({{-145, 2}, 1.25}, [&] { trophy(canvas); });
    paintHeading(canvas, "YOU DID IT!", {78, -62}, 48, 280);
    paintWords(canvas, "You have found your way\nout of all 90 levels.", {78, 4}, 23);
    paintWords(canvas, "Tap for the level map", {78, 72}, 22, go);
}

void superKeyFound(Canvas& canvas, const Gallery& gallery) {
    paintCard(canvas, bannerCard, orange);
    paintRays(canvas, {0, -10}, 118, gold);
    paintHeading(canvas, "SUPER KEY FOUND!", {0, -76}, 42, 410);
    gallery.show(canvas, "SBkeyBlock", {{0, -12}, 2.3});
    // The sign turns both the offset and the tilt: the left ticket stands at -150 and leans by
    // -12, the right one at 150 and leans by 12, as mirror images.
    for (const double side : {-1.0, 1.0}) paintTicket(canvas, {{side * 150, -12}, 0.8, side * 12});
    paintWords(canvas, "A super bonus level has appeared.", {0, 50}, 23);
    paintWords(canvas, "Tap here to go there", {0, 84}, 22, go);
}

// The game lays its text field over the slot, and its error line in the gap below the words.
void signUpPrompt(Canvas& canvas, Colour tint, const std::string& words) {
    // One shape serves both the glow and the well, so they can't drift apart. The glow is painted
    // first and from a copy grown by 3, which lets the tint show as a rim round the dark slot.
    const Shape slot = box({392, 62}, 8).moved({0, -60});
    paintCard(canvas, signUpCard);
    paintHeading(canvas, "STAY IN TOUCH", {0, -132}, 40, 400);
    canvas.glow(slot.grown(3), tint, 5);
    well(canvas, slot, night);
    paintWords(canvas, words, {0, 12}, 22);
    paintWords(canvas, "Your address is sent to the makers of Tolvaro.", {0, 138}, 18,
               steel.toned(0.3));
}

void signUpThanks(Canvas& canvas) {
    paintCard(canvas, signUpCard, jade);
    paintHeading(canvas, "THANK YOU!", {0, -122}, 48, 400);
    paintRays(canvas, {0, 0}, 130, go);
    canvas.raised(box({150, 96}, 8), matte(ivory), 3);
    // The folds of an envelope, starting 5 in from the edges of the 150 by 96 sheet. The flap's
    // line passes y = -5 at x = -20, just where the lower fold ends, so the two meet without
    // crossing.
    canvas.fill(
        line({{-70, -43}, {0, 10}, {70, -43}}, 2) + line({{-70, 43}, {-20, -5}}, 2).paired(),
        brass);
    emblem(canvas, tickSign(30).moved({58, 28}), enamel(life), 6);
    paintWords(canvas, "Your address is on our list.", {0, 118}, 24);
}

// The game writes its version across the centre.
void credits(Canvas& canvas, const Gallery& gallery) {
    paintCard(canvas, creditsCard);
    gallery.show(canvas, "art/logo.png", {{0, -130}, 0.88});
    const Shape rules = box({380, 1.4}).tiled(1, 2, {0, 64});
    // The gradient runs over the full 380 of the rules' width, from -190 to 190, so both of them
    // fade to nothing exactly at their ends.
    canvas.fill(rules, Paint::linear({-190, 0}, {190, 0}, {brass.faded(0), brass, brass.faded(0)}));
    paintWords(canvas, "Design, code, pictures and music\nby the makers of Tolvaro", {0, 84}, 23);
    paintHeading(canvas, "THANK YOU FOR PLAYING", {0, 150}, 28, 400);
    paintWords(canvas, "Tap to visit our web site", {0, 196}, 20, cyan);
}

// The parts of an advert that differ from page to page. `scale` belongs to the centrepiece alone,
// as pictures of unlike sizes have to fill the same space; the flanking pieces share a fixed scale
// in `advert`.
struct Advert {
    const char* heading;
    const char* words;
    const char* invitation;
    Colour tint;
    const char* centrepiece;
    double scale;
    const char* flanking;
};

// The order matters: an entry's place in the table, plus one, is the number in its file name.
constexpr std::array<Advert, 4> adverts{{
    {"MORE GAMES", "See what else we have made.", "Tap to open the store", azure, "chestBlock", 3.2,
     "sappSing"},
    {"VISIT US", "News from the makers of Tolvaro.", "Tap to open our web site", teal, "intro.png",
     0.9, "emldSing"},
    {"PLAY ON", "Ready for another challenge?", "Tap to open the store", violet, "pinballBmpr4",
     1.9, "diamSing"},
    {"ONE MORE GO", "Find your next favourite.", "Tap to open the store", orange, "safe5", 2.1,
     "rubySing"},
}};

void advert(Canvas& canvas, const Gallery& gallery, const Advert& page) {
    paintCard(canvas, advertCard, page.tint);
    paintRays(canvas, {0, -15}, 220, page.tint.toned(0.3));
    paintHeading(canvas, page.heading, {0, -178}, 56, 420);
    gallery.show(canvas, page.centrepiece, {{0, -15}, page.scale});
    // Each pass paints one flank, a gem leaning outwards and a coin below it. The coin comes
    // second and so lies on top where the two overlap.
    for (const double side : {-1.0, 1.0}) {
        gallery.show(canvas, page.flanking, {{side * 165, -45}, 2.2, side * 15});
        paintCoin(canvas, {side * 150, 40}, 20);
    }
    paintWords(canvas, page.words, {0, 142}, 26);
    paintWords(canvas, page.invitation, {0, 190}, 24, go);
}

}  // namespace

// Painters that show other pictures keep a reference to `gallery`, not a copy, so they can run
// only as long as it exists.
void addMessages(Gallery& gallery) {
    // `count` is captured by value because it changes with each pass, and each picture has to keep
    // its own number.
    for (int count = 0; count <= ticketsForEntry; ++count) {
        gallery.addSingle(fmt::format("art/ticket{}.png", count), ticketCard,
                          [count](Canvas& canvas) { ticketsHeld(canvas, count); });
    }
    gallery.addSingle("art/endGameMessFL.png", bannerCard, gameComplete);
    gallery.addSingle("art/superMess.png", bannerCard,
                      [&gallery](Canvas& canvas) { superKeyFound(canvas, gallery); });
    // This card and the next differ only in tint and words. Sharing `signUpPrompt` keeps the slot
    // at the same spot in both, which the text field laid over it depends on.
    gallery.addSingle("art/emailText1.png", signUpCard, [](Canvas& canvas) {
        signUpPrompt(canvas, azure,
                     "Enter your e-mail address\nfor news of updates and new games.");
    });
    gallery.addSingle("art/emailText1b.png", signUpCard, [](Canvas& canvas) {
        signUpPrompt(canvas, danger, "That did not work.\nPlease check and try again.");
    });
    gallery.addSingle("art/emailText2.png", signUpCard, signUpThanks);
    gallery.addSingle("art/credits.png", creditsCard,
                      [&gallery](Canvas& canvas) { credits(canvas, gallery); });

    // `page` counts from 0 but the files from 1: store "AP" with page 0 gives adsAP/gameAd1.png.
    // The table itself needs no capture, being at namespace scope.
    const auto addAdvert = [&gallery](const char* store, std::size_t page) {
        gallery.addSingle(
            fmt::format("ads{}/gameAd{}.png", store, page + 1), advertCard,
            [&gallery, page](Canvas& canvas) { advert(canvas, gallery, adverts[page]); });
    };
    // "AP" gets a picture for each entry of the table, "AN" only the first.
    for (std::size_t page = 0; page < adverts.size(); ++page) addAdvert("AP", page);
    addAdvert("AN", 0);
}

}  // namespace art

/*
 * Gives the screens and overlays their common parts: labelled buttons, ON/OFF pairs, arrows, lines
 * of text, and the steps that leave a page or save a change. buildBtn(), button() and arrow() add
 * their pieces to a group and hand back a reference, so the caller can dim, move or hook up what
 * it got. Taps run lambdas that hold `this` or references to such pieces, so those must live as
 * long as a tap can come. Settings are shared through config_, and pay() and setActiveLevel() save
 * them right after the change.
 */
#include "screens/SKbuild.h"

#include "engine/Play.h"

namespace tolvaro {

void retire(Group& page) {
    page.hide();
    page.cancel();
    page.after(0ms, [&page] { page.remove(); });
}

Page::Page(Stage& stage, FrontCtrl& front)
    : Group(stage),
      front_(front),
      shell_(front.shell),
      game_(front.game),
      log_(shell_.runtime.log),
      config_(shell_.settings.configTable) {}

// The value of `look` becomes part of the background's picture name, 1 for usual and 2 for off, so
// renumbering the enum would ask for other pictures.
Group& Page::buildBtn(Group& parent, const std::string& label, float y, Color color, Look look) {
    Group& made = parent.group({0, y});
    made.picture(shell_.art.skinImgPath(numbered("pillBtnBG", static_cast<int>(look))), btnSize);
    made.text(label, SKbtnTxtSize, color);
    made.picture(shell_.art.skinImgPath("pillBtnFG1"), btnSize);
    return made;
}

Group& Page::button(const std::string& label, float y, Color color, Sfx sound, Action tapped) {
    Group& made = buildBtn(*this, label, y, color);
    made.onTap([this, &made, sound, tapped = std::move(tapped)] {
        // Read at the tap and not when the button is built, so a caller can switch the button off
        // by dimming the group it got back.
        if (made.alpha < 1) return;
        click(sound);
        tapped();
    });
    return made;
}

// `setting` is held by reference and read again after each toggle, so it must be a field that
// outlives the page, as those of config_ do. `toggle` has to change that same field, or the pair
// goes on showing the old state.
void Page::togglePair(const std::string& name, float y, const bool& setting, const Action& toggle) {
    Group& pair = group();
    Group& on = buildBtn(pair, name + " ON", y, font1CLR);
    Group& off = buildBtn(pair, name + " OFF", y, {150, 150, 150}, Look::off);
    const auto showSetting = [&on, &off, &setting] {
        on.visible = setting;
        off.visible = !setting;
    };
    showSetting();
    pair.onTap([this, toggle, showSetting] {
        click(Sfx::btnClick1);
        toggle();
        showSetting();
    });
}

void Page::musicPair(float y) {
    togglePair("MUSIC", y, config_.PLAYMUSIC, [this] {
        shell_.sound.toggleMusic();
        shell_.sound.ctrlMusic();
    });
}

// Of the two clicks, the one made while the sound is on is heard.
void Page::soundPair(float y) {
    togglePair("SOUND FX", y, config_.PLAYSOUND, [this] {
        shell_.sound.toggleSound();
        click(Sfx::btnClick1);
    });
}

Picture& Page::arrow(Group& parent, Vec2 at, bool forward) {
    // One picture serves both directions, turned by 180 degrees for forward.
    return parent.picture(shell_.art.skinImgPath("btnBack"), {100, 100}, at, forward ? 180 : 0);
}

void Page::backArrow(Sfx sound, Action tapped) {
    arrow(*this, {backBtnX, backBtnY}, false).onTap([this, sound, tapped = std::move(tapped)] {
        click(sound);
        tapped();
    });
}

Text& Page::title(const std::string& words, float y) {
    return text(words, SKtitleSize, SKtitleColor, {0, y});
}

Text& Page::line(const std::string& words, float y, Color color) {
    return text(words, lineSize, color, {0, y});
}

void Page::twoLines(const std::string& first, const std::string& second, float y, Color color) {
    line(first, y, color);
    line(second, y + lineGap, color);
}

void Page::logo() {
    picture("art/logo.png", {400, 200}, {0, SKtitleY + 30});
}

void Page::backTo(Group& screen) {
    retire(*this);
    screen.show();
}

// Does not check the balance, so the caller must. BonusEntry does it by dimming its button when
// COINCOUNT is below the price.
void Page::pay(int coins) {
    config_.COINCOUNT -= coins;
    shell_.settings.saveData();
}

void Page::setActiveLevel(int level) {
    config_.ACTVLVL = level;
    shell_.settings.saveData();
}

Overlay::Overlay(Stage& stage, FrontCtrl& front, int dimmerOpacity) : Page(stage, front) {
    // Added by the base constructor, and so before anything that a derived overlay puts on the
    // page.
    rect(backdropSize, black.at(dimmerOpacity)).swallowInput();
}

void Overlay::shield(Size size, Vec2 at) {
    constexpr auto shieldLasts = 300ms;  // longer than a double tap takes
    Shape& cover = rect(size, transparent, at);
    cover.swallowInput();
    cover.after(shieldLasts, [&cover] { cover.remove(); });
}

// button() puts each button on the page, and moveTo() then takes it into the group, so that the
// caller can treat the two as one. `beforeLeaving` is copied into both handlers and runs before
// the front controller is called.
Group& Overlay::leavingButtons(float y, const Action& beforeLeaving) {
    Group& both = group();
    button("LEVEL MAP", y, font3CLR, Sfx::btnClick1, [this, beforeLeaving] {
        beforeLeaving();
        front_.returnToFElvlMenu();
    }).moveTo(both);
    button("MAIN MENU", y + btnGapY, font1CLR, Sfx::btnClick1, [this, beforeLeaving] {
        beforeLeaving();
        front_.returnToFE();
    }).moveTo(both);
    return both;
}

void Overlay::goOn(NextLevel why) {
    front_.goOn(why);
}

void Overlay::replay() {
    shell_.tapMask.buildTapMask(dimmed);
    front_.closeOverlay();
    game_.restartGMlevel();
}

void Overlay::markSuperKeyLevel() {
    // 0 means that no super key was caught, and the active level then stays as it is.
    if (const int level = play().counters.superkeyGrabbed; level != 0) setActiveLevel(level);
}

}  // namespace tolvaro

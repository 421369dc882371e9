/*
 * Builds an alert, a busy ring and a text field out of ordinary groups, shapes and texts, with
 * positions measured from each group's centre. Input arrives through tap listeners and the stage's
 * typed and key signals, and each listener is bound to a lease so that it ends with its control or
 * with the field's focus. The field keeps its whole value apart from the shown text, which may be
 * only the tail of it.
 */
#include "runtime/dialogs.h"

#include "runtime/text.h"

namespace tolvaro {
namespace {

constexpr Color boxColor{30, 36, 48};
constexpr Color edgeColor{96, 110, 134};
constexpr Color accentColor{120, 190, 255};

// Fills lines greedily. A word wider than the room still gets a line of its own and is not broken.
std::vector<std::string> wrap(Device& device, const std::string& text, float fontSize, float room) {
    std::vector<std::string> lines;
    for (const std::string& word : split(text, ' ')) {
        if (!lines.empty() &&
            device.measureText(lines.back() + ' ' + word, fontSize).width < room) {
            lines.back() += ' ' + word;
        } else {
            lines.push_back(word);
        }
    }
    return lines;
}

// The bytes of a UTF-8 character after its first.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

Alert::Alert(Stage& stage, const std::string& title, const std::string& message,
             const std::vector<Button>& buttons)
    : Group(stage) {
    constexpr float width = 560;
    constexpr float margin = 30;
    constexpr float messageSize = 26;
    constexpr float titleRow = 70;
    constexpr float messageRow = 36;
    constexpr float buttonRow = 84;

    const Size screen = stage.device().screenSize();
    rect(screen, black.at(150)).swallowInput();

    const auto lines = wrap(stage.device(), message, messageSize, width - 2 * margin);
    // The three margins lie above the title, between message and buttons, and below the buttons.
    // Two lines and one button give 90 + 70 + 72 + 84 = 316.
    const float height = 3 * margin + titleRow + messageRow * static_cast<float>(lines.size()) +
                         buttonRow * static_cast<float>(buttons.size());
    Group& box = group();
    box.set({.scale = std::min(screen.width / (width + 80), screen.height / 1024)});
    box.shape({width, height}, {boxColor, edgeColor, 2, 22});

    float y = margin - height / 2;
    // Moves y past the row and returns the row's centre, so the order of calls is the layout. At
    // height 316 y starts at -128; the title row of 70 takes it to -58 and is centred at -93.
    const auto nextRow = [&y](float row) { return Vec2{0, (y += row) - row / 2}; };
    box.text(title, 36, white, nextRow(titleRow));
    for (const std::string& line : lines) {
        box.text(line, messageSize, {205, 212, 224}, nextRow(messageRow));
    }
    nextRow(margin);
    for (const Button& button : buttons) {
        Group& row = box.group(nextRow(buttonRow));
        row.shape({width - 2 * margin, buttonRow - 14}, {{44, 54, 72}, edgeColor, 1, 14});
        row.text(button.label, 30, accentColor);
        // The action is copied because the caller's list of buttons need not outlive the
        // constructor.
        row.onTap([this, pressed = button.pressed] {
            remove();
            pressed();
        });
    }
    stage.keyPressed.listen(lease(), [this](Key key) {
        if (key == Key::escape) remove();
    });
}

ActivityIndicator::ActivityIndicator(Stage& stage) : Group(stage) {
    constexpr int dots = 12;
    constexpr float degreesPerDot = 360.0F / dots;
    set({.scale = stage.device().screenSize().height / 1024});
    shape({130, 130}, {.fill = black.at(210), .cornerRadius = 22});
    Group& ring = group();
    for (int dot = 1; dot <= dots; ++dot) {
        // Opacity climbs from 21 at the first dot to 255 at the twelfth, which stands at the top
        // after a full turn.
        ring.shape({12, 12}, {.fill = white.at(255 * dot / dots), .cornerRadius = 6},
                   turned({0, -38}, degreesPerDot * static_cast<float>(dot)));
    }
    everyFrame([this, &ring] {
        // Whole-number division makes the ring jump one dot every 80 ms, a full turn in 960 ms.
        ring.rotation = degreesPerDot * static_cast<float>(clock().now() / 80ms % dots);
    });
}

// The header declares room_, line_ and caret_ in that order, and each is used to build the next. A
// field of 400 by 80 has a room of 360, which leaves 20 at either side.
TextField::TextField(Stage& stage, Size size, Action submit)
    : Group(stage),
      submit_(std::move(submit)),
      room_(size.width - size.height / 2),
      frame_(shape(size, {white, edgeColor, 3, size.height / 6})),
      line_(text("", size.height / 2, black, {-room_ / 2, 0})),
      caret_(rect({2, size.height * 0.6}, black, line_.position)),
      focus_(stage.clock()) {
    line_.anchor = Anchor::left;
    caret_.hide();
    onTap([this] { focus(); });
}

TextField::~TextField() {
    dropFocus();
}

void TextField::setValue(std::string value) {
    value_ = std::move(value);

    // A long text shows its end.
    std::string& shown = line_.look.text = value_;
    // Testing for continuation bytes first means that a character cut in half is never measured:
    // its remaining bytes go before the width is asked for.
    while (!shown.empty() && (continuesCharacter(shown.front()) || line_.size().width > room_)) {
        shown.erase(0, 1);
    }
    caret_.position.x = line_.position.x + line_.size().width + 1;
}

void TextField::focus() {
    // Ends the listeners of an earlier focus; without this, a second tap would make every typed
    // text count twice.
    focus_.cancel();
    stage().typed.listen(focus_.lease(), [this](const auto& typed) { setValue(value_ + typed); });
    stage().keyPressed.listen(focus_.lease(), [this](Key key) { press(key); });
    focus_.everyFrame([this] { caret_.visible = clock().now() % 1s < 600ms; });
    frame_.look.stroke = accentColor;
    stage().device().showKeyboard(true);
}

void TextField::dropFocus() {
    focus_.cancel();
    caret_.hide();
    frame_.look.stroke = edgeColor;
    stage().device().showKeyboard(false);
}

void TextField::press(Key key) {
    if (key == Key::enter) {
        submit_();
    } else if (key == Key::escape) {
        dropFocus();
    } else if (!value_.empty()) {
        // Steps back to the first byte of the last character: in a three-byte value that ends in a
        // two-byte character, last goes from 2 to 1 and one byte is kept.
        std::size_t last = value_.size() - 1;
        while (last > 0 && continuesCharacter(value_[last])) --last;
        setValue(value_.substr(0, last));
    }
}

}  // namespace tolvaro

/*
 * Takes an email address for a signup and posts it to the signup host. The page has two groups, of
 * which one shows at a time: the form, and the confirmation that replaces it once a post is
 * accepted. submit() checks the text and starts the post, answered() takes the result, and a
 * failure at either step goes to showError(), which leaves the form up for another try. The text
 * field and the busy indicator belong to the stage's dialogs and not to the page's group, so they
 * are hidden or released on their own.
 */
#include <regex>

#include "runtime/dialogs.h"
#include "screens/SKbuild.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

constexpr Size promptSize{500, 380};
constexpr Vec2 promptPlace{0, -50};
constexpr float errorY = 20;
constexpr Color errorColor{255, 0, 0};

// The address is typed in a field of the device's own, sized in whole pixels, over the prompt.
constexpr int fieldWidth = 380;
constexpr int fieldHeight = 50;
constexpr float fieldY = -110;

// A tap on the upper part of the page, around the field, puts the keyboard away.
constexpr Size keyboardAwaySize{1024, 700};
// Centred at -162 and 700 high, the area spans y from -512 to 188. It ends above SUBMIT, whose
// centre is at 300 and whose top edge is at 250.
constexpr Vec2 keyboardAwayPlace{0, -162};

// Anywhere in the text.
bool holdsAddress(const std::string& text) {
    return std::regex_search(text,
                             std::regex(R"([[:alnum:].%+-]@[[:alnum:].%+-]+\.[[:alnum:]]{2})"));
}

class EmailSignup : public Page {
public:
    EmailSignup(Stage& stage, FrontCtrl& front)
        : Page(stage, front),
          form_(group()),
          prompt_(form_.picture("art/emailText1.png", promptSize, promptPlace)),
          errorPrompt_(form_.picture("art/emailText1b.png", promptSize, promptPlace)),
          errorLine_(form_.text("", lineSize, errorColor, {0, errorY})),
          confirmation_(group()),
          field_(buildField()) {
        logo();
        errorPrompt_.hide();
        button("SUBMIT", btnRow(5), greenFont, Sfx::btnClick3, [this] { submit(); }).moveTo(form_);
        button("CANCEL", btnRow(6), redFont, Sfx::btnClick2, [this] { leave(); }).moveTo(form_);
        form_.rect(keyboardAwaySize, transparent, keyboardAwayPlace).onTap([this] {
            field_->dropFocus();
            log_("keyboard hidden");
        });

        confirmation_.hide();
        button("CONTINUE", btnRow(5), greenFont, Sfx::btnClick2, [this] {
            leave();
        }).moveTo(confirmation_);
        confirmation_.picture("art/emailText2.png", promptSize, promptPlace).onTap([this] {
            shell_.runtime.openLink(shell_.switches.links.webSite);
        });
    }

private:
    Owned<TextField> buildField() {
        // The products are formed before the division by 100, since whole-number division would
        // drop the fraction of the scale. At 150 percent the field is 570 by 75; 150 / 100 taken
        // first would leave it at 380 by 50.
        const int percent = shell_.layers.geometry.scalePercent;
        auto& field = stage().dialogs().add<TextField>(
            Size{fieldWidth * percent / 100, fieldHeight * percent / 100}, [this] { submit(); });
        field.position.y = fieldY * shell_.layers.geometry.dispScale;
        return own(field);
    }

    void submit() {
        field_->dropFocus();
        if (!holdsAddress(field_->value())) {
            showError("INVALID EMAIL ADDRESS");
            return;
        }
        const std::string& host = shell_.switches.links.signupHost;
        // Without a host nothing is sent, and the player sees the same message as after a refused
        // post.
        if (host.empty()) {
            answered(false);
            return;
        }
        busy_ = own(stage().dialogs().add<ActivityIndicator>());
        shell_.runtime.post(*this, {host + "/formhandler.php", "a", field_->value()},
                            [this](bool accepted) { answered(accepted); });
    }

    void answered(bool accepted) {
        // Both outcomes end the wait. It is already empty when submit() found no host.
        busy_.reset();
        if (!accepted) {
            log_("Network error!");
            showError("NO NETWORK FOUND");
            return;
        }
        log_("Thank you!");
        form_.hide();
        field_->dropFocus();
        field_->setValue("");
        field_->hide();
        confirmation_.show();
    }

    void showError(const std::string& words) {
        errorLine_.look.text = words;
        prompt_.hide();
        errorPrompt_.show();
    }

    void leave() {
        // Hiding the page does not take these two along, so they are released before home comes
        // back.
        field_.reset();
        busy_.reset();
        backTo(front_.FEhome());
    }

    Group& form_;
    Picture& prompt_;
    Picture& errorPrompt_;
    Text& errorLine_;
    Group& confirmation_;
    Owned<TextField> field_;  // these two float above the whole scene
    Owned<ActivityIndicator> busy_;
};

}  // namespace

void buildEmailSignup(FrontCtrl& front) {
    front.FEhome().hide();
    front.screens().add<EmailSignup>(front);
}

}  // namespace tolvaro

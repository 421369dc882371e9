// The system-style controls. They are nodes like any other, so none of them stops the frames.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/Stage.h"

namespace tolvaro {

// A box that takes all input until a button is pressed or Escape dismisses it, then removes itself.
class Alert : public Group {
public:
    struct Button {
        std::string label;
        Action pressed;
    };

    Alert(Stage& stage, const std::string& title, const std::string& message,
          const std::vector<Button>& buttons);
};

// A ring of dots that turns for as long as it exists.
class ActivityIndicator : public Group {
public:
    explicit ActivityIndicator(Stage& stage);
};

// One line of input. A tap gives it the keyboard.
class TextField : public Group {
public:
    TextField(Stage& stage, Size size, Action submit);
    ~TextField() override;

    const std::string& value() const { return value_; }
    void setValue(std::string value);

    void focus();
    void dropFocus();

private:
    void press(Key key);

    Action submit_;
    std::string value_;
    float room_;
    Shape& frame_;
    Text& line_;
    Shape& caret_;
    Scope focus_;
};

}  // namespace tolvaro

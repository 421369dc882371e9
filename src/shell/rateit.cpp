/*
 * RATE is both the counter of starts and the player's answer: 0 or unset ends the asking, 5, 20,
 * 50 and 75 bring up the dialog, and any other number goes up by one and is saved.
 */
#include "shell/rateit.h"

#include <algorithm>
#include <array>

#include "runtime/dialogs.h"

namespace tolvaro {

void askForRatingIfDue(Runtime& runtime, Settings& settings, const std::string& storePage) {
    constexpr std::array askingCounts{5, 20, 50, 75};
    constexpr int neverAsk = 0;

    const int count = settings.configTable.RATE.value_or(neverAsk);
    if (count == neverAsk) return;

    const auto store = [&settings](int newCount) {
        settings.configTable.RATE = newCount;
        settings.saveData();
    };
    if (std::ranges::count(askingCounts, count) == 0) {
        store(count + 1);
        return;
    }
    const auto rate = [=, &runtime] {
        store(neverAsk);
        runtime.openLink(storePage);
    };
    // Nothing is stored until a button is pressed: a count of 5 stays 5 and asks again at the next
    // start, while "Remind me later" makes it 6.
    runtime.stage.dialogs().add<Alert>(
        "Enjoying Tolvaro?", "If so, we would appreciate a good rating on the App Store!",
        std::vector<Alert::Button>{{"Yes, Rate it", rate},
                                   {"Remind me later", [=] { store(count + 1); }},
                                   {"Don't ask again", [=] { store(neverAsk); }}});
}

}  // namespace tolvaro

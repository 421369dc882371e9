// Paints every picture of the game into the folder that it is given.
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "field/field.h"
#include "kit/output.h"
#include "scenery/scenery.h"
#include "screens/screens.h"

namespace art {
namespace {

void fill(Gallery& gallery) {
    for (const auto add : {addBreakableBlocks, addUnbreakableBlocks,
                           addTargets,         addGems,
                           addSafes,           addDoors,
                           addFences,          addMovers,
                           addFurnaces,        addPaddles,
                           addBalls,           addCapsules,
                           addCoins,           addEffects,
                           addSurround,        addPads,
                           addButtons,         addMapIcons,
                           addMessages,        addHelpCards,
                           addPanels,          addTitles}) {
        add(gallery);
    }
}

void publishAll(const Gallery& gallery, const std::filesystem::path& root) {
    const std::vector<Picture>& pictures = gallery.pictures();
    // From the back, where the slow pictures are, so that the quick ones fill the gaps at the end.
    std::atomic<std::ptrdiff_t> left = std::ssize(pictures);
    const auto work = [&] {
        for (auto next = --left; next >= 0; next = --left) publish(pictures[next], root);
    };
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) worker.get();
}

}  // namespace
}  // namespace art

int main(int argc, char* argv[]) {
    if (argc != 2) {
        fmt::print(stderr, "usage: tolvaro-paint FOLDER\n");
        return 2;
    }
    try {
        art::Gallery gallery;
        art::fill(gallery);
        art::publishAll(gallery, argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tolvaro-paint: {}\n", error.what());
        return 1;
    }
    return 0;
}

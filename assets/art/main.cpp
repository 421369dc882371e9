// Paints every picture of the game into the folder that it is given.
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <stdexcept>
#include <thread>

#include "field/field.h"
#include "kit/output.h"
#include "scenery/scenery.h"
#include "screens/icons.h"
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
    addIcons(gallery);  // of the menu entry, installed apart from the game's pictures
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

// The list of the files painted, one a line, from which the game is installed.
void listAll(const Gallery& gallery, const std::filesystem::path& root) {
    const std::filesystem::path list = root / "pictures.list";
    const std::filesystem::path draft = list.string() + ".part";
    {
        std::ofstream out(draft);
        for (const Picture& picture : gallery.pictures()) {
            for (const Picture::File& file : picture.files) out << file.path << '\n';
        }
        if (!out.flush()) throw std::runtime_error("cannot write " + list.string());
    }
    std::filesystem::rename(draft, list);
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
        art::listAll(gallery, argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tolvaro-paint: {}\n", error.what());
        return 1;
    }
    return 0;
}

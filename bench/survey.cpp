// tolvaro-survey: lets the autopilot play levels over several seeds, and tells how hard they are.
#include <algorithm>

#include "desktop/commandLine.h"
#include "driver/journeys.h"

namespace tolvaro {
namespace {

struct Survey {
    std::vector<std::string> spans;
    int firstSeed = 1;
    int seeds = 10;
    int minutes = 30;
    std::filesystem::path shots;
    BuildSwitches shotSwitches;
};

std::vector<int> levelsOf(const std::vector<std::string>& spans) {
    std::vector<int> levels;
    for (const std::string& span : spans) {
        const int last = std::stoi(span.substr(span.find('-') + 1));
        for (int level = std::stoi(span); level <= last; ++level) levels.push_back(level);
    }
    return levels;
}

// Whether a ball that is launched at once, from the middle, ever comes back down.
bool firstLaunchIsFatal(int level) {
    const SaveFolder save;
    admitTo(save, level);
    Driver driver({.documents = save.path()});
    goToLevel(driver, level);
    const Play& play = *driver.play();
    driver.tap(Vec2{0, 450});
    for (const Duration end = driver.now() + 2s; driver.now() < end; driver.wait(frameTime)) {
        if (play.flags.gamePaused) return play.ball().position().y < Paddle::homeY;
    }
    return false;
}

void report(int level, const Survey& survey) {
    std::vector<Trial> trials;
    for (int seed = survey.firstSeed; seed < survey.firstSeed + survey.seeds; ++seed) {
        trials.push_back(tryLevel(level, seed, std::chrono::minutes(survey.minutes)));
    }
    const auto count = [&](bool Trial::*mark) { return std::ranges::count(trials, true, mark); };
    const auto sorted = [&](auto measure) -> const auto& {
        std::ranges::sort(trials, {}, measure);
        return trials;
    };
    const std::size_t middle = trials.size() / 2;
    const int lost = sorted(&Trial::ballsLost)[middle].ballsLost;
    const auto away = sorted(&Trial::longestAway).back().longestAway / 1s;
    const auto still =
        std::chrono::duration<double>(sorted(&Trial::longestStill).back().longestStill);
    const int coins = sorted(&Trial::coins).back().coins;
    sorted(&Trial::played);
    fmt::print("{:5} {:4} {:8} {:7} {:7} {:5} {:4} {:7} {:5} {:6.1f} {:6}{}\n", level,
               count(&Trial::won), trials.front().played / 1s, trials[middle].played / 1s,
               trials.back().played / 1s, lost, count(&Trial::keyTaken), count(&Trial::ticketTaken),
               away, still.count(), coins,
               firstLaunchIsFatal(level) ? "  the first launch is fatal" : "");
    std::fflush(stdout);
}

void photograph(int level, const Survey& survey) {
    const SaveFolder save;
    admitTo(save, level);
    Driver driver({.switches = survey.shotSwitches, .documents = save.path()});
    goToLevel(driver, level);
    std::filesystem::create_directories(survey.shots);
    driver.shot(survey.shots / fmt::format("level{:03}.png", level));
}

}  // namespace
}  // namespace tolvaro

int main(int argc, char** argv) {
    using namespace tolvaro;

    CLI::App options(
        "Lets the autopilot play levels. For each: on how many seeds it won; the least, median "
        "and\n"
        "most seconds of play; the median of balls lost; on how many seeds it took key and "
        "ticket;\n"
        "the most seconds that a ball stayed away from the paddle; the most seconds of play that\n"
        "a ball in flight stood still; and the most coins that one visit gained.",
        "tolvaro-survey");
    Survey survey;
    options.add_option("levels", survey.spans, "Such as 7 20-29")->required();
    options.add_option("--first-seed", survey.firstSeed, "Seeds from this one on")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    options.add_option("--seeds", survey.seeds)->check(CLI::PositiveNumber)->capture_default_str();
    options.add_option("--minutes", survey.minutes, "When to give up")->capture_default_str();
    options.add_option("--shots", survey.shots, "Only take screenshots, into this folder");
    options.add_flag("--physics", survey.shotSwitches.showPhysics, "With the bodies drawn");
    options.add_flag("--hd", survey.shotSwitches.HD, "With the fine art");

    return runProgram(options, argc, argv, [&] {
        const bool playing = survey.shots.empty();
        if (playing)
            fmt::print(
                "level  won  fastest  median slowest  lost  key  ticket  away  still  coins\n");
        for (const int level : levelsOf(survey.spans)) {
            playing ? report(level, survey) : photograph(level, survey);
        }
        return EXIT_SUCCESS;
    });
}

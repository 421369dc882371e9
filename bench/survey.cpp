// tolvaro-survey: lets the autopilot play levels over several seeds, and tells how hard they are.
#include <algorithm>

#include "desktop/commandLine.h"
#include "driver/journeys.h"

namespace tolvaro {
namespace {

struct Survey {
    // Each entry is one level, as in 7, or a run of levels, as in 20-29. It stays text until
    // levelsOf reads it.
    std::vector<std::string> spans;
    int firstSeed = 1;
    int seeds = 10;
    int minutes = 30;
    std::filesystem::path shots;
    BuildSwitches shotSwitches;
    std::optional<double> film;  // the moment of play, in seconds of the game's clock
    bool rescues = false;
};

// What the ball's watch did over all the trials.
struct Rescued {
    // The braces start the sum at zero. Without them a Rescued made as a plain local would begin
    // with an indeterminate duration.
    Duration played{};
    Watch::Rescues all;

    void add(const Trial& trial) {
        played += trial.played;
        all.sentOn += trial.rescues.sentOn;
        all.turnedOff += trial.rescues.turnedOff;
        all.putOut += trial.rescues.putOut;
        all.shrunk += trial.rescues.shrunk;
        all.ledOut += trial.rescues.ledOut;
    }

    void print() const {
        // Floating-point seconds keep the part of a minute: 90 seconds of play count as 1.5
        // minutes, so 3 rescues in them print as 2.00 a minute.
        const double minutes = std::chrono::duration<double>(played).count() / 60;
        const auto perMinute = [&](int count) { return static_cast<double>(count) / minutes; };
        fmt::print(
            "rescues in {:.0f} minutes of play: sent on {} ({:.2f} a minute), turned off a path {} "
            "({:.2f}), put out of what came up {} ({:.2f}), the big ball ended early {}, led out "
            "of "
            "a nook {}\n",
            minutes, all.sentOn, perMinute(all.sentOn), all.turnedOff, perMinute(all.turnedOff),
            all.putOut, perMinute(all.putOut), all.shrunk, all.ledOut);
    }
};

std::vector<int> levelsOf(const std::vector<std::string>& spans) {
    std::vector<int> levels;
    for (const std::string& span : spans) {
        // Without a dash, find gives npos, and npos + 1 wraps round to 0, so substr returns the
        // whole text and the span ends where it starts: 7 gives 7 to 7. With 20-29 the dash is at
        // 2 and the rest is 29.
        const int last = std::stoi(span.substr(span.find('-') + 1));
        // stoi stops at the first character that is no part of the number, so 20-29 reads as 20
        // here. A span that runs backwards, such as 9-5, adds no levels, and text without a
        // leading number makes stoi throw.
        for (int level = std::stoi(span); level <= last; ++level) levels.push_back(level);
    }
    return levels;
}

// Whether a ball that is launched at once, from the middle, ever comes back down.
bool firstLaunchIsFatal(int level) {
    // The folder is declared before the driver that plays in it, so it is destroyed after it. The
    // game here is a separate one, which leaves the trials of report untouched.
    const SaveFolder save;
    admitTo(save, level);
    Driver driver({.documents = save.path()});
    goToLevel(driver, level);
    const Play& play = *driver.play();
    driver.tap(Vec2{0, 450});
    // The ball gets two seconds of the game's clock. The first frame that finds the game paused
    // decides, by whether the ball is then below the paddle's home line; a ball still in play when
    // the time is up counts as not fatal.
    for (const Duration end = driver.now() + 2s; driver.now() < end; driver.wait(frameTime)) {
        if (play.flags.gamePaused) return play.ball().position().y < Paddle::homeY;
    }
    return false;
}

// Every frame of the half second round the moment to film, as the game paints it.
Visiting filming(const Survey& survey, int level, int seed) {
    Visiting visiting{.switches = survey.shotSwitches};
    if (!survey.film) return visiting;
    const auto moment =
        std::chrono::duration_cast<Duration>(std::chrono::duration<double>(*survey.film));
    std::filesystem::create_directories(survey.shots);
    // The copying capture takes the whole Survey, although survey is a reference here, so the
    // callback can be kept and called after this function has returned.
    visiting.lookAfterEachFrame = [=](Driver& driver) {
        const Duration now = driver.now();
        if (now < moment - 250ms || now > moment + 250ms) return;
        // Frames are counted from the start of the window and not from the start of play: with a
        // moment of 10 seconds, the picture taken at 9.75 seconds is number 0.
        const auto frame = (now - (moment - 250ms)) / frameTime;
        driver.shot(survey.shots / fmt::format("level{:03}-{}-{:02}.png", level, seed, frame));
    };
    return visiting;
}

void report(int level, const Survey& survey, Rescued& rescued) {
    std::vector<Trial> trials;
    for (int seed = survey.firstSeed; seed < survey.firstSeed + survey.seeds; ++seed) {
        trials.push_back(tryLevel(level, seed, std::chrono::minutes(survey.minutes),
                                  filming(survey, level, seed)));
        rescued.add(trials.back());
    }
    const auto count = [&](bool Trial::*mark) { return std::ranges::count(trials, true, mark); };
    // Each call reorders the one shared list and returns it, so a result has to be read before the
    // next call. The smallest measure is then at the front and the largest at the back.
    const auto sorted = [&](auto measure) -> const auto& {
        std::ranges::sort(trials, {}, measure);
        return trials;
    };
    // With an even number of seeds this is the upper of the two middle places: 10 trials give
    // index 5, the sixth smallest.
    const std::size_t middle = trials.size() / 2;
    const int lost = sorted(&Trial::ballsLost)[middle].ballsLost;
    const auto away = sorted(&Trial::longestAway).back().longestAway / 1s;
    const auto most = [&](Duration Trial::*measure) {
        return std::chrono::duration<double>(sorted(measure).back().*measure).count();
    };
    const double still = most(&Trial::longestStill);
    const double idle = most(&Trial::longestIdle);
    const int coins = sorted(&Trial::coins).back().coins;
    const float jump = sorted(&Trial::longestJump).back().longestJump;
    // This has to be the last sort before printing, since the line below reads the fastest, median
    // and slowest play by place. The counts beside them do not depend on the order.
    sorted(&Trial::played);
    fmt::print("{:5} {:4} {:8} {:7} {:7} {:5} {:4} {:7} {:5} {:6.2f} {:6} {:5.0f} {:5.0f}{}\n",
               level, count(&Trial::won), trials.front().played / 1s, trials[middle].played / 1s,
               trials.back().played / 1s, lost, count(&Trial::keyTaken), count(&Trial::ticketTaken),
               away, still, coins, idle, jump,
               firstLaunchIsFatal(level) ? "  the first launch is fatal" : "");
    // Pushes the line out at once, so that a long survey shows each level as it is done, even when
    // the output goes to a file or a pipe.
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
        "a ball in flight stood still; the most coins that one visit gained; and the most\n"
        "seconds of play that a ball in flight touched neither the paddle nor anything that\n"
        "breaks, scores or pays; and the most units that a ball in flight went in one frame\n"
        "beyond what its speed explains.",
        "tolvaro-survey");
    Survey survey;
    options.add_option("levels", survey.spans, "Such as 7 20-29")->required();
    options.add_option("--first-seed", survey.firstSeed, "Seeds from this one on")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    options.add_option("--seeds", survey.seeds)->check(CLI::PositiveNumber)->capture_default_str();
    options.add_option("--minutes", survey.minutes, "When to give up")->capture_default_str();
    options.add_option("--shots", survey.shots, "Only take screenshots, into this folder");
    options.add_option("--film", survey.film,
                       "With --shots, play, and paint every frame of the half second round this "
                       "moment of play, in seconds of the game's clock");
    options.add_flag("--physics", survey.shotSwitches.showPhysics, "With the bodies drawn");
    options.add_flag("--hd", survey.shotSwitches.HD, "With the fine art");
    options.add_flag("--rescues", survey.rescues,
                     "At the end, how often the ball's watch sent a ball on from where it "
                     "stood, turned it off its path, put it out of the way of what came up and "
                     "ended the big ball early");

    return runProgram(options, argc, argv, [&] {
        // A folder for shots alone means one still picture for each level. Naming a moment to film
        // turns play back on, because that moment has to be reached first.
        const bool playing = survey.shots.empty() || survey.film;
        if (playing)
            fmt::print(
                "level  won  fastest  median slowest  lost  key  ticket  away  still  coins  "
                "idle  jump\n");
        // One sum for all the levels: report adds each of its trials to it, and it is printed
        // once, after the last level.
        Rescued rescued;
        for (const int level : levelsOf(survey.spans)) {
            playing ? report(level, survey, rescued) : photograph(level, survey);
        }
        if (playing && survey.rescues) rescued.print();
        return EXIT_SUCCESS;
    });
}

// tolvaro-drive: reads one command a line, and answers each with one line of JSON.
#include <iomanip>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/builtSwitches.h"
#include "desktop/commandLine.h"
#include "driver/Driver.h"

namespace tolvaro {
namespace {

using Json = nlohmann::ordered_json;

// T has to be named by the caller, since it cannot be deduced from a braced table. The word in
// what goes into the error, as in "unknown phase: up".
template <class T>
T lookUp(const std::map<std::string, T>& table, const std::string& name, std::string_view what) {
    const auto entry = table.find(name);
    if (entry == table.end()) throw std::runtime_error(fmt::format("unknown {}: {}", what, name));
    return entry->second;
}

// The words of a command or of a switch's value.
class Words {
public:
    explicit Words(const std::string& line) : words_(line) {}

    template <class T>
    T next(std::string_view what) {
        // Reading stops at the first character that does not fit: "12ab" read as an int gives 12
        // and leaves "ab" for the next call.
        T word{};
        if (!(words_ >> word)) throw std::runtime_error(fmt::format("expected {}", what));
        return word;
    }

    template <class T>
    T last(std::string_view what) {
        const T word = next<T>(what);
        // Skipping blanks first lets "1 " pass, while "1 2" is refused, and so is "1.5" read as an
        // int, which leaves ".5" behind.
        if (!(words_ >> std::ws).eof()) {
            throw std::runtime_error(fmt::format("expected only {}", what));
        }
        return word;
    }

    // The braces matter: they guarantee evaluation from left to right, so X is read before Y.
    Vec2 place() { return {next<float>("X and Y"), last<float>("X and Y")}; }

    Duration time() {
        const auto ms = last<double>("a time in milliseconds");
        // Checked before the conversion, which could overflow: 1e12 milliseconds are 1e18
        // nanoseconds, still within 64 bits. Rounding up then keeps a tiny positive time from
        // becoming zero.
        if (ms < 0 || ms > 1e12) throw std::runtime_error("the time is out of range");
        return std::chrono::ceil<Duration>(std::chrono::duration<double, std::milli>(ms));
    }

    // Consumes the blanks before the next word but leaves the quote itself for rest to read.
    bool quoted() { return (words_ >> std::ws).peek() == '"'; }

    // All that is left, without its quotes if it has any.
    std::string rest() {
        std::string text;
        // Unquoted text runs to the end of the line, blanks included, so a path with spaces needs
        // no quotes. In quoted text a backslash escapes a quote.
        quoted() ? words_ >> std::quoted(text) : std::getline(words_, text);
        return text;
    }

private:
    std::istringstream words_;
};

void applySwitch(BuildSwitches& switches, const std::string& assignment) {
    const std::size_t sign = assignment.find('=');
    // Split at the first sign; without one, npos makes the whole text the name.
    const std::string name = assignment.substr(0, sign);
    const std::string value = sign == std::string::npos ? "" : assignment.substr(sign + 1);
    using enum StoreFamily;
    if (name == "buildFor") {
        switches.buildFor = lookUp<StoreFamily>(
            {{"AP", AP}, {"AN", AN}, {"AZ", AZ}, {"KF", KF}, {"NK", NK}}, value, "store family");
    } else if (name == "HZA" || name == "FULLLVLCAP") {
        (name == "HZA" ? switches.HZA : switches.FULLLVLCAP) = Words(value).last<int>("a number");
    } else {
        // The table yields the flag's address, so an unknown name is reported before its value is
        // read.
        bool* flag = lookUp<bool*>({{"HD", &switches.HD},
                                    {"TESTMODE", &switches.TESTMODE},
                                    {"DEVMODE", &switches.DEVMODE},
                                    {"showPhysics", &switches.showPhysics}},
                                   name, "switch");
        *flag = Words(value).last<bool>("0 or 1 for " + name);
    }
}

// Carries out one command or throws std::runtime_error, which serve turns into an answer. Values
// are read before the driver is called, so a malformed line passes no frame and leaves the game as
// it was.
void carryOut(Driver& driver, const std::string& line) {
    using enum Touch::Phase;
    Words words(line);
    const auto command = words.next<std::string>("a command");
    if (command == "wait") {
        driver.wait(words.time());
    } else if (command == "autoplay") {
        driver.autoplay(words.time());
    } else if (command == "tap") {
        // A quote tells a text from a place: tap "PLAY GAME" looks for the words, tap 0 300 goes
        // to the point.
        words.quoted() ? driver.tap(words.rest()) : driver.tap(words.place());
    } else if (command == "touch") {
        // Read in a statement of its own, because arguments of a single call could be evaluated in
        // either order and the place might take the phase's word.
        const auto phase =
            lookUp<Touch::Phase>({{"began", began}, {"moved", moved}, {"ended", ended}},
                                 words.next<std::string>("a phase"), "phase");
        driver.touch(phase, words.place());
    } else if (command == "shot") {
        driver.shot(words.rest());
    } else {
        throw std::runtime_error("unknown command: " + command);
    }
}

// To a thousandth, and whole numbers without a fraction.
Json number(float value) {
    // 0.1f becomes 100 thousandths and is written as 0.1, without the digits that a float gains
    // when widened to double; 300.0f becomes 300000 and is written as 300.
    const std::int64_t thousandths = std::llround(double{value} * 1000);
    if (thousandths % 1000 == 0) return thousandths / 1000;
    return static_cast<double>(thousandths) / 1000;
}

Json listOf(const std::vector<Seen>& things, const char* nameKey) {
    Json list = Json::array();
    for (const Seen& thing : things) {
        list.push_back({{nameKey, thing.name},
                        {"x", number(thing.at.x)},
                        {"y", number(thing.at.y)},
                        {"alpha", number(thing.alpha)}});
    }
    return list;
}

// Takes the sounds and links out of the device, so an answer holds those since the last state was
// given. After a failed command they stay and appear in the next state.
Json stateOf(Driver& driver) {
    const GameFlags& flags = driver.flags();
    const Play* play = driver.play();
    // Without a play the counters are default ones, and ball and paddle stay null, so the keys are
    // the same in either case.
    const Counters counters = play != nullptr ? play->counters : Counters{};
    Json ball;
    Json paddle;
    if (play != nullptr) {
        const Vec2 at = play->ball().position();
        const Vec2 velocity = play->ball().velocity();
        ball = {{"x", number(at.x)},
                {"y", number(at.y)},
                {"vx", number(velocity.x)},
                {"vy", number(velocity.y)}};
        paddle = {{"x", number(play->paddle().position().x)},
                  {"y", number(play->paddle().position().y)}};
    }
    const LiveCounts live = driver.live();
    return {{"ms", driver.now() / 1ms},
            {"levelCalled", flags.levelCalled},
            {"levelReady", int{flags.levelReady}},
            {"lockApp", int{flags.lockApp}},
            {"gamePaused", int{flags.gamePaused}},
            {"levelScore", counters.levelScore},
            {"bonusCleared", int{counters.bonusCleared}},
            {"ball", ball},
            {"paddle", paddle},
            {"texts", listOf(driver.texts(), "text")},
            {"pictures", listOf(driver.pictures(), "path")},
            {"sounds", std::exchange(driver.device.sounds, {})},
            {"links", std::exchange(driver.device.links, {})},
            {"live", {{"nodes", live.nodes}, {"bodies", live.bodies}, {"pending", live.pending}}}};
}

void serve(Driver& driver) {
    // The log goes to the error stream, which leaves standard output to the answers, one line per
    // command.
    driver.device.sendLogTo([](const std::string& line) { std::cerr << line + '\n'; });
    for (std::string line; std::getline(std::cin, line);) {
        Json answer;
        // A failed command does not end the session: the loop goes on with the same driver, in
        // whatever state the command left it. An empty line fails as well, for want of a command.
        try {
            carryOut(driver, line);
            answer = stateOf(driver);
        } catch (const std::runtime_error& error) {
            answer = {{"error", error.what()}};
        }
        // An indent of -1 keeps the answer on one line, and replace puts a substitute for invalid
        // UTF-8 where dump would otherwise throw. The flush matters to a program that waits for
        // this answer before it sends the next command.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

}  // namespace
}  // namespace tolvaro

int main(int argc, char** argv) {
    using namespace tolvaro;

    CLI::App options("The whole game without a window, worked by commands.", "tolvaro-drive");
    Setup setup{.switches = builtSwitches(), .seed = 1};
    Size screen = layoutSize;
    std::vector<std::string> assignments;
    options.add_option("--documents", setup.documents, "Where progress is saved")->required();
    options.add_option("--seed", setup.seed, "The same seed and touches give the same game");
    addScreenOption(options, screen);
    options.add_option("--switch", assignments, "A build switch, such as HD=1 or buildFor=AP");

    // The options are bound to the variables above, so these are read inside the function, when it
    // is run. Switches must be applied before the driver is built from the setup; if one is given
    // twice, the later value holds.
    return runProgram(options, argc, argv, [&] {
        for (const std::string& assignment : assignments) applySwitch(setup.switches, assignment);
        Driver driver(setup, screen);
        serve(driver);
        return EXIT_SUCCESS;
    });
}

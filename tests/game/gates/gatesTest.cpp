// Every gate holds: each level is played with a gate jammed shut, and nothing behind it is reached.
// The rows live in the table files beside this one; Jam.h tells how to add one.
//
// With TOLVARO_OPEN_GATES=1, each row is first played open as well, on its own seeds, to show that
// its limit is long enough to prove something: on more than half of them, what lies behind must be
// reached within the limit. Were a jam then to let the ball through, five jammed visits would all
// miss it less than one time in 32.
#include <fmt/format.h>

#include <cstdlib>

#include "game/gates/Jam.h"
#include "support.h"

namespace tolvaro {
namespace {

class JammedGates : public testing::TestWithParam<Gate> {};

std::string nameOf(const testing::TestParamInfo<Gate>& info) {
    static const std::vector<Gate> rows = allGates();
    int earlier = 0;
    for (std::size_t i = 0; i < info.index; ++i) earlier += rows[i].level == info.param.level;
    std::string name = fmt::format("Level{:03}", info.param.level);
    if (earlier > 0) name += static_cast<char>('a' + earlier);
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, JammedGates, testing::ValuesIn(allGates()), nameOf);

void print(std::string_view how, const Gate& gate, int seed, const Visit& visit) {
    const Trial& trial = visit.trial;
    const std::vector<std::string_view> reached = reachedBehind(gate, visit);
    fmt::print(
        "{} level {:3}, seed {}: {} after {} s and {} balls lost{}{}{}\n", how, gate.level, seed,
        trial.won ? "won" : "not won", trial.played / 1s, trial.ballsLost,
        trial.keyTaken ? ", key" : "", trial.ticketTaken ? ", ticket" : "",
        reached.empty() ? "" : fmt::format(", reached behind: {}", fmt::join(reached, ", ")));
}

void expectReachedWhenOpen(const Gate& gate) {
    Gate open = gate;
    open.jams.clear();
    int reachedOn = 0;
    for (int seed = 1; seed <= gate.seeds; ++seed) {
        const Visit visit = playJammed(open, seed);
        print("open", gate, seed, visit);
        reachedOn += static_cast<int>(!reachedBehind(gate, visit).empty());
    }
    EXPECT_GT(2 * reachedOn, gate.seeds)
        << "open, what lies behind is reached within the limit on only " << reachedOn << " of "
        << gate.seeds << " seeds";
}

TEST_P(JammedGates, NothingBehindIsReached) {
    const Gate& gate = GetParam();
    SCOPED_TRACE(gate.describe());
    ASSERT_NO_THROW(jammed(gate.level, gate.jams, true));
    if (std::getenv("TOLVARO_OPEN_GATES") != nullptr) expectReachedWhenOpen(gate);
    for (int seed = 1; seed <= gate.seeds; ++seed) {
        const Visit visit = playJammed(gate, seed);
        print("jammed", gate, seed, visit);
        SCOPED_TRACE(fmt::format("seed {}", seed));
        EXPECT_THAT(reachedBehind(gate, visit), IsEmpty());
    }
}

}  // namespace
}  // namespace tolvaro

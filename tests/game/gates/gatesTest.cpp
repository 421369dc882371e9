// Every gate holds: each level is played with a gate jammed shut, and nothing behind it is reached.
// The rows live in the table files beside this one; Jam.h tells how to add one.
#include <fmt/format.h>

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

TEST_P(JammedGates, NothingBehindIsReached) {
    const Gate& gate = GetParam();
    SCOPED_TRACE(gate.describe());
    ASSERT_NO_THROW(jammed(gate.level, gate.jams, true));
    for (int seed = 1; seed <= gate.seeds; ++seed) {
        const Visit visit = playJammed(gate, seed);
        const Trial& trial = visit.trial;
        fmt::print("jammed level {:3}, seed {}: {} after {} s and {} balls lost{}{}{}\n",
                   gate.level, seed, trial.won ? "won" : "not won", trial.played / 1s,
                   trial.ballsLost, trial.keyTaken ? ", key" : "",
                   trial.ticketTaken ? ", ticket" : "",
                   visit.otherReached.empty() ? "" : ", reached behind");
        SCOPED_TRACE(fmt::format("seed {}", seed));
        EXPECT_FALSE(has(gate.behind, Behind::exit) && trial.won) << "the exit was entered";
        EXPECT_FALSE(has(gate.behind, Behind::key) && trial.keyTaken) << "the key was taken";
        EXPECT_FALSE(has(gate.behind, Behind::ticket) && trial.ticketTaken)
            << "the ticket was taken";
        EXPECT_THAT(visit.otherReached, IsEmpty());
    }
}

}  // namespace
}  // namespace tolvaro

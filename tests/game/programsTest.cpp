// The game and the driver as programs: their arguments, and the driver's protocol.
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "desktop/folders.h"
#include "runtime/text.h"
#include "support.h"

namespace tolvaro {
namespace {

using Json = nlohmann::json;

// What a finished program leaves behind, as run collects it: the raw value of pclose, a wait
// status and not an exit code, so the tests compare it with zero alone, and standard output cut
// into lines.
struct Ran {
    int status;
    std::vector<std::string> lines;
};

// The arguments reach the shell unquoted, so a caller can add redirections. Standard error is not
// in the result unless 2>&1 is among them.
Ran run(const std::string& program, const std::string& arguments) {
    FILE* output =
        popen(fmt::format("'{}' {}", (programFolder() / program).string(), arguments).c_str(), "r");
    std::string text;
    for (int letter = 0; (letter = std::fgetc(output)) != EOF;) text += static_cast<char>(letter);
    Ran ran{pclose(output), split(text, '\n')};
    // split keeps the empty piece after the last newline; this drops it.
    ran.lines.pop_back();
    return ran;
}

TEST(Programs, ABadArgumentGetsOneLineAndAFailure) {
    for (const auto& [program, arguments] : std::vector<std::pair<std::string, std::string>>{
             {"tolvaro", "--screen 768"},
             {"tolvaro", "--screen 0x0"},
             {"tolvaro", "--fast"},
             {"tolvaro-drive", ""},
             {"tolvaro-drive", "--documents none --switch buildFor=XX"}}) {
        const Ran ran = run(program, arguments + " 2>&1");
        EXPECT_NE(ran.status, 0);
        EXPECT_THAT(ran.lines, ElementsAre(testing::StartsWith(program + ": ")));
    }
}

TEST(Programs, TheDriverAnswersEachCommandWithTheStateOrAnError) {
    const SaveFolder save;
    const std::string folder = save.path();
    // The stream is a temporary, closed and flushed when this statement ends, before the driver
    // reads the script.
    std::ofstream(folder + "/script")
        << "wait 2600\ntap 0 0\nwait 900\ntap \"PLAY GAME\"\ntap \"1\"\nwait 4300\n"
           "touch began 0 450\ntouch moved 40 450\ntouch ended 40 450\nautoplay 1800000\n"
           "shot "
        << folder << "/shot.png\ntap \"NOWHERE\"\nwait soon\nfly\nwait 0\n";
    const Ran ran =
        run("tolvaro-drive", fmt::format("--documents {0} --screen 480x800 --switch HD=1 "
                                         "<{0}/script 2>{0}/log",
                                         folder));
    // One answer for each of the 15 commands, so answer(n) belongs to the script's n-th line,
    // counted from 0.
    ASSERT_EQ(ran.lines.size(), 15);
    const auto answer = [&](int line) { return Json::parse(ran.lines.at(line)); };

    EXPECT_EQ(answer(0)["ms"], 2600);
    EXPECT_EQ(answer(0)["ball"], nullptr);
    EXPECT_EQ(answer(1)["sounds"], Json({"btnClick2"}));
    EXPECT_EQ(answer(2)["texts"][0],
              Json::parse(R"({"text":"PLAY GAME","x":0,"y":-140,"alpha":1})"));
    EXPECT_EQ(answer(5)["levelReady"], 1);
    EXPECT_EQ(answer(8)["ball"], Json::parse(R"({"x":39,"y":362,"vx":0,"vy":0})"));
    EXPECT_THAT(ran.lines[9], AllOf(HasSubstr("WELL DONE!"), HasSubstr("art/HD/")));
    EXPECT_EQ(heightOf(readBitmap(folder + "/shot.png")), 800);
    // An unknown label, a time that is no number and an unknown command each still get their line.
    for (const int line : {11, 12, 13}) EXPECT_TRUE(answer(line).contains("error")) << line;
    // Neither the shot nor the three errors moved the clock.
    EXPECT_EQ(answer(14)["ms"], answer(9)["ms"]);
    EXPECT_EQ(ran.status, 0);
}

}  // namespace
}  // namespace tolvaro

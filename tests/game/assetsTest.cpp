// Every picture and sound that the game can ask for exists and decodes.
#include <sndfile.h>

#include <fstream>
#include <map>
#include <regex>

#include "desktop/Mixer.h"
#include "desktop/bitmaps.h"
#include "desktop/folders.h"
#include "support.h"

namespace tolvaro {
namespace {

namespace fs = std::filesystem;

// The driver throws at a file that is missing, so every other test also looks for the files it
// meets.
TEST(Assets, EveryLevelFindsItsPicturesInBothResolutions) {
    for (const bool HD : {false, true}) {
        const SaveFolder save;
        save.setRows(1, levelCount, {.unlocked = true, .bUnlocked = true, .lvlBought = true});
        save.setRows(151, levelCount, {.unlocked = HD});  // the super keys are built once
        TestGame game(save,
                      {.switches = {.buildFor = HD ? StoreFamily::AP : StoreFamily::AN, .HD = HD}});
        goHome(game);
        for (int level = 1; level <= (HD ? levelCount : 150); ++level) {
            game.tap("PLAY GAME");
            tapTile(game, level);
            awaitLevel(game);
            tapPause(game);
            game.tap("MAIN MENU");
            game.wait(300ms);
        }
    }
}

std::set<fs::path> filesUnder(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder));
    }
    return files;
}

TEST(Assets, EveryPictureDecodesAndTheFineOnesAreTwiceTheCoarse) {
    const fs::path root = programFolder();
    const auto coarse = filesUnder(root / "art/LR");
    EXPECT_EQ(coarse, filesUnder(root / "art/HD"));
    for (const fs::path& name : coarse) {
        const Bitmap small = readBitmap(root / "art/LR" / name);
        const Bitmap large = readBitmap(root / "art/HD" / name);
        ASSERT_TRUE(small && large) << name;
        EXPECT_EQ(Size(widthOf(large), heightOf(large)),
                  Size(2 * widthOf(small), 2 * heightOf(small)))
            << name;
    }

    std::vector<std::string> others{"intro.png",  "splash.jpg", "splashTap.jpg",
                                    "mainBG.jpg", "HVlogo.png", "adsAN/gameAd1.png"};
    for (const char* name : {"logo", "credits", "moreGamesBtn", "bgGridTEST", "superMess",
                             "endGameMessFL", "emailText1", "emailText1b", "emailText2"}) {
        others.push_back(fmt::format("art/{}.png", name));
    }
    for (int n = 0; n <= 5; ++n) others.push_back(fmt::format("art/ticket{}.png", n));
    for (int n = 1; n <= 4; ++n) others.push_back(fmt::format("adsAP/gameAd{}.png", n));
    for (const fs::path& card : filesUnder(root / "art/help")) others.push_back("art/help" / card);
    for (const char* cells : {"1x1", "1x2", "2x1", "2x2"}) {  // chosen by chance
        for (int n = 1; n <= 4; ++n) {
            others.push_back(ArtPaths(false).blkPath(fmt::format("scar{}-{}", cells, n)));
        }
    }
    for (const std::string& path : others) EXPECT_TRUE(readBitmap(root / path)) << path;
}

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// How many of the pixels of two frames of a sheet differ so that an eye could tell, per thousand.
int changedPerMille(const Bitmap& sheet, int width, int height, int first, int second) {
    const int columns = widthOf(sheet) / width;
    const auto* pixels = cairo_image_surface_get_data(sheet.get());
    const int stride = cairo_image_surface_get_stride(sheet.get());
    const auto offset = [&](int frame, int x, int y) {
        return (frame / columns * height + y) * stride + (frame % columns * width + x) * 4;
    };
    int changed = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto* a = pixels + offset(first, x, y);
            const auto* b = pixels + offset(second, x, y);
            for (int channel = 0; channel < 4; ++channel) {
                if (std::abs(a[channel] - b[channel]) > 24) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return changed * 1000 / (width * height);
}

// A family of pictures or the frames of an animation in which two members are alike shows the
// player one thing where the game means two, or a loop that stands still.
struct Sheet {
    const char* name;
    int width, height;  // of a frame of the fine sheet
    int frames;         // that the game plays
    int leastChange;    // per thousand pixels, between any two of them
};
// A flame that barely changes from frame to frame looks frozen.
constexpr std::array sheets{
    Sheet{"pills", 80, 50, 110, 5},        Sheet{"coins", 50, 50, 32, 5},
    Sheet{"portalVFX", 80, 80, 9, 5},      Sheet{"lightningHit", 84, 84, 9, 5},
    Sheet{"lightningBolt", 500, 48, 5, 5}, Sheet{"flameBurst", 120, 60, 8, 100},
    Sheet{"convBelt", 60, 56, 7, 5}};

TEST(Assets, NoTwoPicturesAreTheSameFileAndNoTwoFramesOfASheetAreAlike) {
    const fs::path root = programFolder() / "art";
    for (const auto& [resolution, scale] : {std::pair{"LR", 2}, {"HD", 1}}) {
        std::map<std::string, fs::path> seen;
        for (const fs::path& name : filesUnder(root / resolution)) {
            const auto [other, fresh] = seen.emplace(contentsOf(root / resolution / name), name);
            EXPECT_TRUE(fresh) << resolution << ": " << name << " is " << other->second;
        }
        for (const Sheet& sheet : sheets) {
            const Bitmap pixels =
                readBitmap(root / resolution / fmt::format("game/sprites/{}.png", sheet.name));
            ASSERT_TRUE(pixels) << sheet.name;
            for (int first = 0; first < sheet.frames; ++first) {
                for (int second = first + 1; second < sheet.frames; ++second) {
                    EXPECT_GE(changedPerMille(pixels, sheet.width / scale, sheet.height / scale,
                                              first, second),
                              sheet.leastChange)
                        << resolution << ": frames " << first + 1 << " and " << second + 1 << " of "
                        << sheet.name;
                }
            }
        }
    }
}

// The strongest alpha among the outermost pixels of one frame of a picture, from 0 to 1.
double edgeAlpha(const Bitmap& picture, int left, int top, int width, int height) {
    const auto* pixels = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    int strongest = 0;
    const auto see = [&](int x, int y) {
        strongest = std::max<int>(strongest, pixels[(top + y) * stride + (left + x) * 4 + 3]);
    };
    for (int x = 0; x < width; ++x) {
        see(x, 0);
        see(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        see(0, y);
        see(width - 1, y);
    }
    return strongest / 255.0;
}

// A glow, a shadow or a body that reaches the frame of its picture is cut off there, and shows a
// straight edge wherever the picture stands. Only the pictures that are meant to meet what lies
// beyond their frame may run to it.
TEST(Assets, EveryFreeStandingPictureFadesOutBeforeItsFrame) {
    // The faintest edge that no eye picks out over a dark or a light field: the soft rims of the
    // gems, hinges and flaps come to under 0.06.
    constexpr double nearlyClear = 0.06;
    // The pictures that are meant to run to their frame.
    const std::array exempt{
        // A brick or a gem block is a tile: it fills its cells.
        std::regex(R"(game/blocks/(\dx\d/.*|deadBlock.*|(amb|diam|emld|pearl|ruby|sapp)\d))"),
        // So does the plate of these blocks.
        std::regex(
            R"(game/blocks/(safe\d|(SB)?keyBlock|switchBlock(ON|OFF)|xLifeBlock|killBlock\d|)"
            R"(exitBlock|wallPost|switchHinge\d|fencePlate\d|flapBase[LR]|turnTableBase))"),
        // A beam joins the piece beside it.
        std::regex(R"(game/(blocks/convBelt.*|blocks/(doorSocket|socketDoor)|sprites/convBelt))"),
        // A panel runs on past the edge of the screen.
        std::regex(R"(game/(HUDBG|panelRail|panelShdw))"),
        // The paddle's bar is its body, from end to end.
        std::regex(R"(game/paddle(Bar|Mag)[SNB]\d?)"),
        // The bolt's strike end is its left edge, which lies under the strike's glow.
        std::regex(R"(game/sprites/lightningBolt)")};
    const auto exempted = [&](const std::string& name) {
        return std::ranges::any_of(
            exempt, [&](const std::regex& rule) { return std::regex_match(name, rule); });
    };

    const fs::path root = programFolder() / "art";
    for (const auto& [resolution, scale] : {std::pair{"LR", 2}, {"HD", 1}}) {
        for (const fs::path& file : filesUnder(root / resolution)) {
            const std::string name = file.parent_path() / file.stem();
            if (file.extension() != ".png" || exempted(name)) continue;
            const Bitmap picture = readBitmap(root / resolution / file);
            ASSERT_TRUE(picture) << file;
            if (cairo_image_surface_get_format(picture.get()) != CAIRO_FORMAT_ARGB32) continue;
            const auto* const sheet = std::ranges::find(sheets, file.stem().string(), &Sheet::name);
            const int width = sheet == sheets.end() ? widthOf(picture) : sheet->width / scale;
            const int height = sheet == sheets.end() ? heightOf(picture) : sheet->height / scale;
            for (int top = 0; top + height <= heightOf(picture); top += height) {
                for (int left = 0; left + width <= widthOf(picture); left += width) {
                    EXPECT_LE(edgeAlpha(picture, left, top, width, height), nearlyClear)
                        << resolution << ": " << name << " at (" << left << ", " << top << ")";
                }
            }
        }
    }
}

TEST(Assets, EverySoundDecodesInBothFormatsAndEveryTrackInBothQualities) {
    const fs::path audio = programFolder() / "audio";
    for (const char* name : sfxNames) {
        EXPECT_THAT(readSamples(audio / fmt::format("sfxAN/{}.ogg", name)), Not(IsEmpty())) << name;
        EXPECT_THAT(readSamples(audio / fmt::format("sfxAP/{}.caf", name)), Not(IsEmpty())) << name;
    }
    for (const char* quality : {"bgmusicHQ", "bgmusicLQ"}) {
        for (int track = 1; track <= trackCount; ++track) {
            SF_INFO info{};
            const fs::path file = audio / quality / fmt::format("{}.mp3", track);
            ASSERT_TRUE((Handle<SNDFILE, sf_close>(sf_open(file.c_str(), SFM_READ, &info))))
                << file;
            EXPECT_EQ(info.channels, 2);
            EXPECT_THAT(info.frames / info.samplerate, IsBetween(60, 120)) << file;
        }
    }
}

}  // namespace
}  // namespace tolvaro

#include "shell/save.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "runtime/text.h"
#include "shell/DBsave.h"
#include "shell/files.h"

namespace tolvaro {
namespace {

constexpr int plenty = 999'999'999;
constexpr int fewestLives = -99;  // older saves can owe a life; the HUD forgives the debt

struct SwitchKey {
    const char* name;
    bool ConfigTable::*field;
};

struct NumberKey {
    const char* name;
    int ConfigTable::*field;
    int least;
    int most;
    bool sinceTickets = false;  // an older version wrote neither these nor RATE
};

constexpr std::array switchKeys{
    SwitchKey{"PLAYMUSIC", &ConfigTable::PLAYMUSIC},
    SwitchKey{"PLAYSOUND", &ConfigTable::PLAYSOUND},
    SwitchKey{"SHOWHELP", &ConfigTable::SHOWHELP},
};

constexpr std::array numberKeys{
    NumberKey{"LIFEBANK", &ConfigTable::LIFEBANK, fewestLives, plenty},
    NumberKey{"LIVESPURCHASED", &ConfigTable::LIVESPURCHASED, fewestLives, plenty},
    NumberKey{"ACTVLVL", &ConfigTable::ACTVLVL, 1, lastLevelRow},
    NumberKey{"LVLPROGRESS", &ConfigTable::LVLPROGRESS, 1, lastPathLevel},
    NumberKey{"COINCOUNT", &ConfigTable::COINCOUNT, 0, plenty},
    NumberKey{"TICKETCOUNT", &ConfigTable::TICKETCOUNT, 0, plenty, true},
    NumberKey{"TICKETSPURCHASED", &ConfigTable::TICKETSPURCHASED, 0, plenty, true},
};

std::optional<int> numberIn(const std::string& text, int least, int most) {
    std::istringstream words(text);
    double number = 0;
    std::string rest;
    if (!(words >> number) || words >> rest || number < least || number > most) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace

bool ConfigTable::spendLife() {
    int& store = LIFEBANK > 0 ? LIFEBANK : LIVESPURCHASED;
    if (store <= 0) return false;
    --store;
    return true;
}

Settings::Settings(const std::filesystem::path& documents, bool HD, const Log& log)
    : configTable{.LIFEBANK = startingLives(HD)}, path_(documents / "KRV_config.txt"), log_(log) {
    if (const auto text = readFile(path_)) {
        if (!loadData(*text)) keepDamaged(*text);
        return;
    }
    std::error_code ignored;
    unreadable_ = std::filesystem::exists(path_, ignored);
    saveData();
}

bool Settings::loadData(const std::string& text) {
    bool whole = true;
    std::map<std::string, std::string> entries;
    for (const std::string& piece : split(text, ',')) {
        const std::size_t sign = piece.find('=');
        if (sign != std::string::npos) {
            entries[piece.substr(0, sign)] = piece.substr(sign + 1);
        } else if (piece.find_first_not_of(" \t\r\n") != std::string::npos) {
            whole = false;  // the end of a file cut short, or not one of ours at all
        }
    }
    const bool older =
        !entries.contains("RATE") && std::ranges::none_of(numberKeys, [&](const NumberKey& key) {
            return key.sinceTickets && entries.contains(key.name);
        });
    const auto take = [&](const char* name, int least, int most, bool mayLack) {
        const auto entry = entries.extract(name);
        const auto value = entry ? numberIn(entry.mapped(), least, most) : std::nullopt;
        whole = whole && (value || (!entry && mayLack));
        return value;
    };
    for (const auto& [name, field] : switchKeys) {
        if (const auto value = take(name, 0, 1, false)) configTable.*field = *value == 1;
    }
    for (const auto& [name, field, least, most, sinceTickets] : numberKeys) {
        if (const auto value = take(name, least, most, older && sinceTickets)) {
            configTable.*field = *value;
        }
    }
    // Unset, RATE is left out of the file, and so may lack from a whole one.
    if (!entries.contains("RATE")) configTable.RATE.reset();
    if (const auto value = take("RATE", 0, plenty, true)) configTable.RATE = value;
    unknownKeys_ = std::move(entries);
    return whole;
}

void Settings::keepDamaged(const std::string& text) {
    const std::filesystem::path copy = unusedName(path_.string() + ".corrupt");
    if (const auto error = replaceFile(copy, text)) {
        log_("The settings are damaged and cannot be kept aside: {}", error.message());
        return;
    }
    log_("The settings are damaged: kept as {}, going on with what could be read", copy.string());
    saveData();  // whole again, so that the next start keeps no second copy
}

void Settings::saveData() {
    if (unreadable_) {  // the defaults must not replace what it may hold
        log_("Settings not saved: {} could not be read", path_.string());
        return;
    }
    std::string text;
    for (const auto& [name, field] : switchKeys) {
        text += fmt::format("{}={:d},", name, configTable.*field);
    }
    for (const auto& [name, field, least, most, sinceTickets] : numberKeys) {
        configTable.*field = std::min(configTable.*field, most);  // or the next start would drop it
        text += fmt::format("{}={},", name, configTable.*field);
    }
    if (configTable.RATE) text += fmt::format("RATE={},", *configTable.RATE);
    for (const auto& [name, value] : unknownKeys_) text += fmt::format("{}={},", name, value);

    if (const auto error = replaceFile(path_, text)) {
        log_("Settings not saved: {}: {}", path_.string(), error.message());
    }
}

}  // namespace tolvaro

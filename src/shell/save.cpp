/*
 * Turns the settings into text and back: KEY=value pieces, each ended by a comma, matched to the
 * fields of ConfigTable through two tables, with RATE handled apart. The constructor reads the
 * file, makes a missing one, and keeps a copy of a damaged one before writing it whole again.
 * After that, saveData writes the full text anew at each call, with the keys that loadData did not
 * know put back at the end. Once refused_ is set, nothing more is written in the run.
 */
#include "shell/save.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "runtime/text.h"
#include "shell/DBsave.h"
#include "shell/files.h"

namespace tolvaro {
namespace {

// Two fields at this limit add up to 1,999,999,998, so lives() and tickets() still fit a 32-bit
// int.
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
    NumberKey{"TICKETCOUNT", &ConfigTable::TICKETCOUNT, 0, plenty},
    NumberKey{"TICKETSPURCHASED", &ConfigTable::TICKETSPURCHASED, 0, plenty},
};

// An older version wrote none of these.
constexpr std::array ticketEraKeys{std::string_view("TICKETCOUNT"),
                                   std::string_view("TICKETSPURCHASED"), std::string_view("RATE")};

// What an editor may leave: a byte-order mark, line ends, spaces around the signs.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr auto blanks = " \t\r\n";

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

// Read as a double, so that a number too big for an int is turned down by the range before the
// cast, which would be undefined for it. A fraction is cut off: "2.7" gives 2. Anything after the
// number, as in "5 x", gives none.
std::optional<int> numberIn(const std::string& text, int least, int most) {
    std::istringstream words(text);
    double number = 0;
    std::string rest;
    if (!(words >> number) || words >> rest || number < least || number > most) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace

bool ConfigTable::spendLife() {
    // A bank in debt is passed over, not paid off: with LIFEBANK at -1 and LIVESPURCHASED at 2,
    // the bought lives go down to 1. Only memory changes here; the caller has to save.
    int& store = LIFEBANK > 0 ? LIFEBANK : LIVESPURCHASED;
    if (store <= 0) return false;
    --store;
    return true;
}

Settings::Settings(const std::filesystem::path& documents, bool HD, const Log& log, bool saving)
    : configTable{.LIFEBANK = startingLives(HD)},
      path_(documents / "KRV_config.txt"),
      log_(log),
      refused_(!saving) {
    if (const auto what = notAFile(path_)) {
        refuse(
            fmt::format("The settings cannot be read: {} is {}, not a file; going on with the "
                        "defaults, and this run saves no settings",
                        path_.string(), *what));
        return;
    }
    if (const auto text = readFile(path_)) {
        // The version file must still be as the last run left it: openLevelsTable moves it on to
        // 1.1, after which a settings file without the ticket keys would count as damaged.
        const bool olderDatabase = readFile(documents / versionFileName) == ticketlessVersion;
        if (!loadData(*text, olderDatabase) && !refused_) keepDamaged(*text);
        return;
    }
    std::error_code ignored;
    if (std::filesystem::exists(path_, ignored)) {
        refuse(
            fmt::format("The settings cannot be read from {}; going on with the defaults, and "
                        "this run saves no settings",
                        path_.string()));
        return;
    }
    saveData();
}

bool Settings::loadData(const std::string& found, bool olderDatabase) {
    std::string_view text = found;
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    bool whole = true;
    std::map<std::string, std::string> entries;
    for (const std::string& piece : split(text, ',')) {
        const std::size_t sign = piece.find('=');
        if (sign == std::string::npos) {
            whole = whole && trimmed(piece).empty();  // the end of a file cut short, or not ours
            continue;
        }
        // Twice, the last one holds, as where a line was added at the end by hand.
        const std::string key = trimmed(piece.substr(0, sign));
        // The insertion stands before `&& whole`, so that it still takes place once something was
        // found wrong.
        whole = entries.insert_or_assign(key, trimmed(piece.substr(sign + 1))).second && whole;
    }
    // One ticket key is enough to show a newer file, in which the lack of the others is damage.
    const bool older = olderDatabase && std::ranges::none_of(ticketEraKeys, [&](auto name) {
                           return entries.contains(std::string(name));
                       });
    // Takes the entry out of the map whether its value is good or not, so that only unknown keys
    // remain at the end. A bad value gives none and the field keeps its default; mayLack excuses a
    // missing key, never an unreadable one.
    const auto take = [&](const char* name, int least, int most, bool mayLack) {
        const auto entry = entries.extract(name);
        const auto value = entry ? numberIn(entry.mapped(), least, most) : std::nullopt;
        whole = whole && (value || (!entry && mayLack));
        return value;
    };
    for (const auto& [name, field] : switchKeys) {
        if (const auto value = take(name, 0, 1, false)) configTable.*field = *value == 1;
    }
    for (const auto& [name, field, least, most] : numberKeys) {
        const bool mayLack = older && std::ranges::find(ticketEraKeys, name) != ticketEraKeys.end();
        if (const auto value = take(name, least, most, mayLack)) {
            configTable.*field = *value;
        }
    }
    // Unset, RATE is left out of the file, and so may lack from a whole one; unreadable, it keeps
    // its default.
    if (const auto rate = entries.extract("RATE"); !rate) {
        // The default is 1, which would start the counting again, so a missing key has to clear
        // it.
        configTable.RATE.reset();
    } else if (const auto value = numberIn(rate.mapped(), 0, plenty)) {
        configTable.RATE = value;
    } else {
        whole = false;
    }
    unknownKeys_ = std::move(entries);
    return whole;
}

void Settings::keepDamaged(const std::string& text) {
    // The copy comes first: if it fails, refuse() stops the saving and the damaged file, then the
    // only one, is not overwritten.
    const std::filesystem::path copy = unusedName(path_.string() + ".corrupt");
    if (const auto error = replaceFile(copy, text)) {
        refuse(
            fmt::format("The settings are damaged and cannot be kept aside: {}: {}; going on "
                        "with what could be read, and this run saves no settings over them",
                        copy.string(), error.message()));
        return;
    }
    log_("The settings are damaged: kept as {}, going on with what could be read", copy.string());
    saveData();  // whole again, so that the next start keeps no second copy
}

void Settings::refuse(const std::string& line) {
    log_("{}", line);
    refused_ = true;
}

bool Settings::saveData() {
    if (refused_) return false;  // said once, at the start
    std::string text;
    // The comma after the last entry leaves an empty piece when the text is split, which loadData
    // accepts.
    for (const auto& [name, field] : switchKeys) {
        text += fmt::format("{}={:d},", name, configTable.*field);
    }
    for (const auto& [name, field, least, most] : numberKeys) {
        // The field itself is lowered too, so that memory and file agree: a COINCOUNT of
        // 1,000,000,005 becomes 999,999,999.
        configTable.*field = std::min(configTable.*field, most);  // or the next start would drop it
        text += fmt::format("{}={},", name, configTable.*field);
    }
    if (configTable.RATE) text += fmt::format("RATE={},", *configTable.RATE);
    for (const auto& [name, value] : unknownKeys_) text += fmt::format("{}={},", name, value);

    if (const auto error = replaceFile(path_, text)) {
        log_("Settings not saved: {}: {}", path_.string(), error.message());
        return false;
    }
    return true;
}

}  // namespace tolvaro

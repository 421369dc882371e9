// The player's switches, purse and progress markers, and the file that keeps them.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "runtime/Log.h"

namespace tolvaro {

constexpr int startingLives(bool HD) {
    return HD ? 10 : 3;
}

struct ConfigTable {
    bool PLAYMUSIC = true;
    bool PLAYSOUND = true;
    bool SHOWHELP = true;
    int LIFEBANK = 0;
    int LIVESPURCHASED = 0;  // bought, or won in bonus levels
    int ACTVLVL = 1;         // the tile that glows on the map
    int LVLPROGRESS = 1;     // the highest level cleared
    int COINCOUNT = 0;
    int TICKETCOUNT = 0;  // found
    int TICKETSPURCHASED = 0;
    std::optional<int> RATE = 1;  // counts the starts; 0 or none never asks for a rating

    int lives() const { return LIFEBANK + LIVESPURCHASED; }
    int tickets() const { return TICKETCOUNT + TICKETSPURCHASED; }

    // From the bank while it holds any, then from the bought ones. False when there is none.
    bool spendLife();

    bool operator==(const ConfigTable&) const = default;
};

class Settings {
public:
    // Reads the file, or makes it with the defaults. Without `saving`, the file is only read, and
    // nothing is written whatever it holds.
    Settings(const std::filesystem::path& documents, bool HD, const Log& log, bool saving = true);

    // Call after every change. A save that fails is logged and leaves the old file whole; false
    // when nothing was written.
    bool saveData();

    // False when this run writes no settings, so as to keep what stands in the file's place.
    bool saves() const { return !refused_; }

    ConfigTable configTable;

private:
    // False when the text is not whole: a piece without its sign, a key twice, a key that this
    // game writes missing, or a value that is not a number in its key's range. An older version's
    // file, which lacks the keys that came with the tickets, is whole beside an older database.
    // What could be read is taken.
    bool loadData(const std::string& found, bool olderDatabase);
    // Keeps the file as it was found beside it, and makes it whole.
    void keepDamaged(const std::string& text);
    // Logs why, once, and saves nothing from then on.
    void refuse(const std::string& line);

    std::filesystem::path path_;
    const Log& log_;
    std::map<std::string, std::string> unknownKeys_;  // read, and written back as they were
    bool refused_ = false;
};

}  // namespace tolvaro

// One game to a save folder: two that saved in the same one would undo each other's saves.
#pragma once

#include <filesystem>

namespace tolvaro {

// Holds the folder for as long as it lives. The system lets go of it when the process ends,
// however it ends, so a game that was killed leaves nothing held.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Another game holds the folder, in this process or any other. A folder that cannot be opened
    // or locked at all is no one's: its saves fail, or not, on their own.
    bool heldByAnother() const { return heldByAnother_; }

private:
    int handle_ = -1;
    bool heldByAnother_ = false;
};

}  // namespace tolvaro

#pragma once
// The data folder a run of the game keeps its save file and preferences in, claimed for that
// run alone: made private to the user, locked against a second game on the same folder, and
// checked to take files before anything is played.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class DataFolder {
public:
    // $XDG_DATA_HOME/quindle, else $HOME/.local/share/quindle; nothing when neither is set
    // (there is no fallback to a folder other users can write to).
    static std::optional<std::filesystem::path> DefaultPath();

    // Claims the `requested` folder (empty: DefaultPath) for this process: creates it (mode
    // 0700) when missing, takes an exclusive lock on its ".lock" file, held until the claim goes,
    // and checks that a file can be written in it and in each of `writtenSubfolders` (names
    // inside it) that exists; then removes what an earlier run's crash left in the folder and
    // its subfolders: half-written temporary files (FileUtil::RemoveStaleTemporaries) and write
    // probes (".write-check-..."). Nothing, with `error` set to a message for the player, when
    // there is no folder to use, it or one of those subfolders cannot be made or written, or
    // another game holds it; a refused claim changes no file.
    static std::optional<DataFolder> Claim(const std::filesystem::path& requested, std::string& error,
                                           const std::vector<std::filesystem::path>& writtenSubfolders = {});

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&& other) noexcept;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    DataFolder(std::filesystem::path path, int lockFd) : path_(std::move(path)), lockFd_(lockFd) {}

    std::filesystem::path path_;
    int lockFd_ = -1;
};

}  // namespace engine

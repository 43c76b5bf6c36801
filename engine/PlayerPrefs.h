#pragma once
// The key-value preference store: int, float and string values by key, kept in memory and
// written to one JSON file in the data folder by Save() (atomically). A value read under a
// different type than it was stored with reads as the default.
#include <filesystem>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store to its file when it changed since the last save and its contents differ
    // from what the file holds (then nothing is written).
    static void Save();

    // While at least one of these lives, Save() writes nothing; the last one to end saves once.
    // For runs that flush after every value but only need the values at the end.
    class DeferredSaves {
    public:
        DeferredSaves();
        ~DeferredSaves();
        DeferredSaves(const DeferredSaves&) = delete;
        DeferredSaves& operator=(const DeferredSaves&) = delete;
    };

    // Binds the store to a file and loads it. A file that cannot be read or is corrupt is moved
    // aside, logged once, and the store starts empty; when it cannot be moved it is left alone
    // and the store is not saved for the run, so the file is never overwritten.
    // Called by the engine at start-up (data folder + "prefs.json").
    static void Open(const std::filesystem::path& file);
    // Forgets everything in memory and unbinds the file (tests; engine shutdown saves first).
    static void Close();
    // An empty store bound to no file: values live in memory only and Save() writes nothing.
    static void OpenInMemory();
    static const std::filesystem::path& FilePath();
};

}  // namespace engine

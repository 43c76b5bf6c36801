#include "engine/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <variant>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/WrittenFiles.h"

namespace engine {
namespace {
using Value = std::variant<int, float, std::string>;

struct Store {
    std::map<std::string, Value> values;
    std::filesystem::path file;
    bool dirty = false;
};

// Held per engine: a new engine starts with an empty store bound to no file (until it opens
// its data folder's) and no DeferredSaves scope open.
struct Preferences {
    Store store;
    int deferDepth = 0;  // open DeferredSaves scopes; kept apart from the store, which Open and Close replace
};
Store& TheStore() { return Engine::Local<Preferences>().store; }
int& DeferDepth() { return Engine::Local<Preferences>().deferDepth; }

template <typename T>
T Get(const std::string& key, T defaultValue) {
    const auto& values = TheStore().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void Set(const std::string& key, Value value) {
    auto& store = TheStore();
    auto it = store.values.find(key);
    if (it != store.values.end() && it->second == value) return;
    store.values[key] = std::move(value);
    store.dirty = true;
}

// File format: {"version":1,"values":{"key":{"i":1}|{"f":1.5}|{"s":"text"}}}
std::string Serialise(const std::map<std::string, Value>& values) {
    nlohmann::json out;
    out["version"] = 1;
    nlohmann::json& obj = out["values"] = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (auto i = std::get_if<int>(&value)) obj[key] = {{"i", *i}};
        else if (auto f = std::get_if<float>(&value)) obj[key] = {{"f", *f}};
        else obj[key] = {{"s", std::get<std::string>(value)}};
    }
    // A string that is not UTF-8 is kept with replacement characters: Save() runs unguarded
    // at shut-down and must not throw.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool InIntRange(int64_t v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

bool Parse(const std::string& text, std::map<std::string, Value>& values) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("values") || !doc["values"].is_object())
        return false;
    for (const auto& [key, entry] : doc["values"].items()) {
        if (!entry.is_object() || entry.size() != 1) return false;
        if (entry.contains("i") && entry["i"].is_number_integer()) {
            const auto& i = entry["i"];
            if (i.is_number_unsigned() ? i.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                       : !InIntRange(i.get<int64_t>()))
                return false;
            values[key] = i.get<int>();
        } else if (entry.contains("f") && entry["f"].is_number()) {
            const double f = entry["f"].get<double>();
            if (!std::isfinite(f) || std::fabs(f) > std::numeric_limits<float>::max()) return false;
            values[key] = static_cast<float>(f);
        }
        else if (entry.contains("s") && entry["s"].is_string()) values[key] = entry["s"].get<std::string>();
        else return false;
    }
    return true;
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // JSON has no infinities or not-a-number; storing one would make the whole file unreadable.
    if (!std::isfinite(value)) {
        Log::Warning("PlayerPrefs: ignored a value that is not a finite number for " + key);
        return;
    }
    Set(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return TheStore().values.count(key) > 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (TheStore().values.erase(key) > 0) TheStore().dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& store = TheStore();
    if (!store.values.empty()) store.dirty = true;
    store.values.clear();
}

void PlayerPrefs::Save() {
    auto& store = TheStore();
    if (!store.dirty || store.file.empty() || DeferDepth() > 0) return;
    const std::string text = Serialise(store.values);
    // Values changed and changed back, or were set to what they were: the file already says it.
    if (WrittenFiles::Unchanged(store.file, text)) {
        store.dirty = false;
        return;
    }
    if (!FileUtil::WriteAtomically(store.file, text)) return;
    store.dirty = false;
    WrittenFiles::Remember(store.file, text);
}

PlayerPrefs::DeferredSaves::DeferredSaves() { ++DeferDepth(); }

PlayerPrefs::DeferredSaves::~DeferredSaves() {
    if (DeferDepth() > 0 && --DeferDepth() == 0) Save();
}

void PlayerPrefs::Open(const std::filesystem::path& file) {
    auto& store = TheStore();
    store = Store{};
    store.file = file;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return;  // no file yet: an empty store
    auto text = FileUtil::ReadAll(file);
    std::map<std::string, Value> values;
    if (text && Parse(*text, values)) {
        store.values = std::move(values);
        // What the file holds, in the form Save() would write it.
        WrittenFiles::Remember(file, Serialise(store.values));
        return;
    }
    // A file that cannot be read (permissions, I/O error) or parsed is kept: moved aside when
    // possible, else left where it is and never overwritten (the store stays in memory only).
    const auto aside = FileUtil::MoveAside(file);
    if (aside.empty()) store.file.clear();
    Log::Error("Preference file " + file.string() + (text ? " is damaged" : " cannot be read") +
               "; starting with defaults" +
               (aside.empty() ? std::string(" (it could not be moved aside; preferences are not saved this run)")
                              : " (kept as " + aside.string() + ")"));
}

void PlayerPrefs::Close() { TheStore() = Store{}; }

void PlayerPrefs::OpenInMemory() { Close(); }

const std::filesystem::path& PlayerPrefs::FilePath() { return TheStore().file; }

}  // namespace engine

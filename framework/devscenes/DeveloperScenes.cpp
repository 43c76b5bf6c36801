/*
 * Keeps a per-engine table of named scene loaders and dispatches a --scene text to one of them.
 * Registration through Add must come before Load or Help, which read the table as it stands.
 */
#include "framework/devscenes/DeveloperScenes.h"

#include <algorithm>

#include "engine/Engine.h"

namespace framework {
namespace {
struct Registered {
    std::vector<DeveloperScenes::Entry> entries;
};
std::vector<DeveloperScenes::Entry>& Scenes() { return engine::Engine::Local<Registered>().entries; }

// The help lines' names are padded to this column.
constexpr size_t kNameColumn = 20;
}  // namespace

void DeveloperScenes::Add(Entry entry) {
    auto& all = Scenes();
    // Replacing in place keeps the scene's position in the help. A new name is appended and may
    // reallocate the list, so pointers from Find should not be kept across Add.
    auto it = std::find_if(all.begin(), all.end(), [&](const Entry& e) { return e.name == entry.name; });
    if (it != all.end()) *it = std::move(entry);
    else all.push_back(std::move(entry));
}

const std::vector<DeveloperScenes::Entry>& DeveloperScenes::Entries() { return Scenes(); }

const DeveloperScenes::Entry* DeveloperScenes::Find(std::string_view name) {
    for (const Entry& entry : Scenes())
        if (entry.name == name) return &entry;
    return nullptr;
}

bool DeveloperScenes::Load(engine::Engine& engine, const std::string& scene, std::string& error) {
    // "gallery:x" gives "gallery"; without a colon, find returns npos and substr takes the whole
    // text.
    const std::string name = scene.substr(0, scene.find(':'));
    const Entry* entry = Find(name);
    if (!entry || !entry->load) {
        error = "no developer scene named " + name;
        return false;
    }
    // The loader gets the full text, not just the name, because the options follow the colon.
    return entry->load(engine, scene, error);
}

std::string DeveloperScenes::Help() {
    std::string text = "\nDeveloper scenes (--scene NAME):\n";
    for (const Entry& entry : Scenes()) {
        std::string name = entry.name;
        // "gallery" is padded from 7 to 20 characters; a name of 25 gets 26, so a blank still
        // separates it from the help.
        name.resize(std::max(name.size() + 1, kNameColumn), ' ');
        text += "  " + name + entry.help + "\n";
    }
    return text;
}

}  // namespace framework

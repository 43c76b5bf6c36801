#pragma once
// The developer scenes that `--scene NAME` starts instead of the game. Each layer adds its own in
// its registration function (from its `devscenes/` folder): a name, the line --help shows and a
// loader. The list is held per engine, in the order the layers register, so --help lists the
// scenes bottom up by layer.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace framework {

class DeveloperScenes {
public:
    // Loads the scene into `engine`; `scene` is the whole text of --scene ("name" or
    // "name:options"), which the loader reads its options from. False, with `error` set, for
    // options it does not understand.
    using Loader = bool (*)(engine::Engine& engine, const std::string& scene, std::string& error);
    struct Entry {
        std::string name;
        std::string help;  // options and what the scene shows; lines after the first are indented
        Loader load = nullptr;
    };

    // Adds a scene; a name added again replaces its entry in place.
    static void Add(Entry entry);
    static const std::vector<Entry>& Entries();
    static const Entry* Find(std::string_view name);
    // Loads the scene named by the text before the first ':' of `scene`; false, with `error`
    // set, for an unknown name or options its loader refuses.
    static bool Load(engine::Engine& engine, const std::string& scene, std::string& error);
    // Every scene, one entry a line (continuations indented), under a heading, for --help.
    static std::string Help();
};

}  // namespace framework

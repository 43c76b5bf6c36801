#pragma once
// Resource loading by path, the way the game names resources: a slash path under the resource
// folder without its extension ("GameData/ExcleTable/Config", "Prefabs/UIPanel/BetPanel").
// Look-ups ignore case. Loads are typed and cached; a missing resource returns nothing and is
// logged once per path and type.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class LayoutAsset;

// Text or binary content of a resource file.
struct TextAsset {
    std::string data;
    const std::string& Text() const { return data; }
    const unsigned char* Bytes() const { return reinterpret_cast<const unsigned char*>(data.data()); }
    size_t Size() const { return data.size(); }
};

class Resources {
public:
    // Sets the resource folder (empty: $QUINDLE_RESOURCES, else the build's resources/) and
    // indexes its files.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    static std::shared_ptr<const TextAsset> LoadText(std::string_view path);
    static std::shared_ptr<const LayoutAsset> LoadLayout(std::string_view path);

    // Typed loading through a registered loader (sprites, audio clips, ...).
    template <typename T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadAny(typeid(T), path));
    }
    // A loader turns a resolved file (or, when no file exists, nothing) into an asset. It may
    // produce an asset without a file (procedural pictures, synthesised sounds).
    using Loader = std::function<std::shared_ptr<const void>(const std::filesystem::path* file, std::string_view path)>;
    template <typename T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader loader) {
        RegisterLoaderAny(typeid(T), std::move(extensions), std::move(loader));
    }

    // The file for a resource path with one of the extensions (in order), or nothing.
    static std::optional<std::filesystem::path> Resolve(std::string_view path, const std::vector<std::string>& extensions);
    // Every resource path (without extension) under a folder, with the given extension (".json"
    // or "json").
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    // Drops cached assets that nothing else holds.
    static void UnloadUnusedAssets();
    static void ClearCache();

private:
    static std::shared_ptr<const void> LoadAny(std::type_index type, std::string_view path);
    static void RegisterLoaderAny(std::type_index type, std::vector<std::string> extensions, Loader loader);
};

}  // namespace engine

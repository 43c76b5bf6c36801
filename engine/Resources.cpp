#include "engine/Resources.h"
#include "engine/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Layout.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {


struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader loader;
};

struct ResourcesState {
    fs::path root;
    // lower-case path without extension -> files (with their lower-case extension)
    std::unordered_map<std::string, std::vector<std::pair<std::string, fs::path>>> index;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;      // by path
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> fileCache;  // by file
    std::set<std::pair<std::type_index, std::string>> reportedMissing;
};

// Held per engine: a new engine reads its own resource folder and starts with nothing loaded.
ResourcesState& TheResources() { return Engine::Local<ResourcesState>(); }

// The loader of each asset type, registered once for the process (like the component types).
std::map<std::type_index, LoaderEntry>& Loaders() {
    static std::map<std::type_index, LoaderEntry> loaders;
    return loaders;
}

// A file's own path under the root, links left as they are ("root/" and "root" alike).
fs::path UnderRoot(const fs::path& file) {
    const fs::path& root = TheResources().root;
    return file.lexically_relative(root.has_filename() ? root : root.parent_path());
}

// True when a link found under the root leads to a file that is also under it.
bool LinkStaysUnder(const fs::path& link, const fs::path& canonicalRoot) {
    std::error_code ec;
    const fs::path target = fs::canonical(link, ec);
    if (ec) return false;
    const fs::path inside = target.lexically_relative(canonicalRoot);
    return !inside.empty() && *inside.begin() != "..";
}

void BuildIndex() {
    auto& s = TheResources();
    s.index.clear();
    std::error_code ec;
    if (s.root.empty() || !fs::is_directory(s.root, ec)) return;
    const fs::path canonicalRoot = fs::canonical(s.root, ec);
    for (auto it = fs::recursive_directory_iterator(s.root, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        if (it->is_symlink(ec) && !LinkStaysUnder(it->path(), canonicalRoot)) {
            Log::Warning("Resources: skipped " + it->path().string() + ", a link that leads out of the resource folder");
            continue;
        }
        // Named by its own place under the root, never by where a link leads.
        const fs::path rel = UnderRoot(it->path());
        std::string ext = ToLowerAscii(rel.extension().string());
        fs::path stem = rel;
        stem.replace_extension();
        s.index[ToLowerAscii(stem.generic_string())].emplace_back(ext, it->path());
    }
}

std::string Normalise(std::string_view path) {
    std::string p = ToLowerAscii(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    return p;
}

void ReportMissing(std::type_index type, const std::string& key, std::string_view path) {
    if (TheResources().reportedMissing.insert({type, key}).second)
        Log::Warning("Resource not found: " + std::string(path));
}

void RegisterBuiltIns() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::RegisterLoader<TextAsset>({".txt", ".json", ".xml", ".bytes", ".csv", ".md", ""},
        [](const fs::path* file, std::string_view) -> std::shared_ptr<const void> {
            if (!file) return nullptr;
            auto data = FileUtil::ReadAll(*file);
            if (!data) return nullptr;
            return std::make_shared<const TextAsset>(TextAsset{std::move(*data)});
        });
    Resources::RegisterLoader<LayoutAsset>({".json"},
        [](const fs::path* file, std::string_view path) -> std::shared_ptr<const void> {
            if (!file) return nullptr;
            auto data = FileUtil::ReadAll(*file);
            if (!data) return nullptr;
            return Layout::Parse(*data, std::string(path));
        });
}
}  // namespace

void Resources::SetRoot(const fs::path& root) {
    RegisterBuiltIns();
    auto& s = TheResources();
    if (!root.empty()) s.root = root;
    else if (const char* env = std::getenv("QUINDLE_RESOURCES"); env && *env) s.root = env;
    else s.root = QUINDLE_RESOURCE_DIR;
    s.cache.clear();
    s.fileCache.clear();
    s.reportedMissing.clear();
    BuildIndex();
}

const fs::path& Resources::Root() { return TheResources().root; }

std::optional<fs::path> Resources::Resolve(std::string_view path, const std::vector<std::string>& extensions) {
    auto& s = TheResources();
    std::string key = Normalise(path);
    auto it = s.index.find(key);
    if (it == s.index.end()) {
        // The path may carry its extension.
        const fs::path p(key);
        if (!p.has_extension()) return std::nullopt;
        fs::path stem = p;
        stem.replace_extension();
        it = s.index.find(stem.generic_string());
        if (it == s.index.end()) return std::nullopt;
        const std::string ext = p.extension().string();
        for (const auto& [e, file] : it->second)
            if (e == ext) return file;
        return std::nullopt;
    }
    for (const std::string& wanted : extensions)
        for (const auto& [e, file] : it->second)
            if (e == wanted) return file;
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> out;
    const std::string prefix = Normalise(folder);
    // The index keeps extensions with their dot; "json" and ".json" ask for the same files.
    std::string ext = ToLowerAscii(extension);
    if (!ext.empty() && ext.front() != '.') ext.insert(ext.begin(), '.');
    for (const auto& [key, files] : TheResources().index) {
        if (!prefix.empty() && key.rfind(prefix + "/", 0) != 0) continue;
        for (const auto& [e, file] : files) {
            if (e != ext) continue;
            fs::path rel = UnderRoot(file);
            rel.replace_extension();
            out.push_back(rel.generic_string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<const void> Resources::LoadAny(std::type_index type, std::string_view path) {
    RegisterBuiltIns();
    auto& s = TheResources();
    const std::string key = Normalise(path);
    if (auto it = s.cache.find({type, key}); it != s.cache.end()) return it->second;
    auto loaderIt = Loaders().find(type);
    if (loaderIt == Loaders().end()) {
        Log::Error("No loader for the resource type of " + std::string(path));
        return nullptr;
    }
    const auto file = Resolve(path, loaderIt->second.extensions);
    // Two spellings of one file ("Config", "config.txt") share one asset.
    if (file) {
        if (auto it = s.fileCache.find({type, file->string()}); it != s.fileCache.end())
            return s.cache[{type, key}] = it->second;
    }
    std::shared_ptr<const void> asset = loaderIt->second.loader(file ? &*file : nullptr, path);
    if (!asset && !file) ReportMissing(type, key, path);
    s.cache[{type, key}] = asset;  // failures too, so a bad resource is reported once
    if (file) s.fileCache[{type, file->string()}] = asset;
    return asset;
}

void Resources::RegisterLoaderAny(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    Loaders()[type] = LoaderEntry{std::move(extensions), std::move(loader)};
}

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) { return Load<TextAsset>(path); }

std::shared_ptr<const LayoutAsset> Resources::LoadLayout(std::string_view path) { return Load<LayoutAsset>(path); }

void Resources::UnloadUnusedAssets() {
    // An asset nobody else holds is referenced by the cache's own entries only. Failed loads
    // (null entries) stay, so that they are not reported again.
    auto& s = TheResources();
    std::map<const void*, std::pair<long, long>> seen;  // asset -> (entries of ours, use count)
    for (auto* m : {&s.cache, &s.fileCache})
        for (const auto& [k, asset] : *m)
            if (asset) {
                auto& [entries, uses] = seen[asset.get()];
                ++entries;
                uses = asset.use_count();
            }
    std::set<const void*> drop;
    for (const auto& [asset, counts] : seen)
        if (counts.first == counts.second) drop.insert(asset);
    auto unused = [&](const auto& item) { return drop.count(item.second.get()) > 0; };
    std::erase_if(s.cache, unused);
    std::erase_if(s.fileCache, unused);
}

void Resources::ClearCache() {
    TheResources().cache.clear();
    TheResources().fileCache.clear();
    TheResources().reportedMissing.clear();
}

}  // namespace engine

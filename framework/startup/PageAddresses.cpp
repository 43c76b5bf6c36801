/*
 * Loads the page addresses on the first Get and keeps them in the engine's local storage. Read
 * starts from the built-in addresses and lets ReadAddress replace them one at a time, so one bad
 * entry does not affect the other.
 */
#include "framework/startup/PageAddresses.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace framework {
namespace {
void ReadAddress(const nlohmann::json& section, const char* key, std::string& field) {
    const auto it = section.find(key);
    if (it == section.end()) return;
    const std::string* value = it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
    if (!value || !value->starts_with("https://") || !engine::Application::IsSafeUrl(*value)) {
        engine::Log::Warning(std::string("Settings/app: pages.") + key + " is not an https address, keeping the built-in one");
        return;
    }
    field = *value;
}

PageAddresses Read() {
    PageAddresses pages;
    const auto text = engine::Resources::LoadText("Settings/app");
    if (!text) return pages;
    // Parsing without exceptions turns malformed text into a discarded value, which fails the
    // is_object test below and leaves the defaults in place.
    const auto json = nlohmann::json::parse(text->Text(), nullptr, false);
    if (!json.is_object()) return pages;
    const auto section = json.find("pages");
    if (section == json.end()) return pages;
    if (!section->is_object()) {
        engine::Log::Warning("Settings/app: \"pages\" is not an object, keeping the built-in addresses");
        return pages;
    }
    ReadAddress(*section, "termsPage", pages.termsPage);
    ReadAddress(*section, "privacyPage", pages.privacyPage);
    return pages;
}
}  // namespace

const PageAddresses& PageAddresses::Get() {
    auto& cached = engine::Engine::Local<std::optional<PageAddresses>>();
    // The defaults are cached as well, so a failed read is not tried again in this engine.
    if (!cached) cached = Read();
    return *cached;
}

}  // namespace framework

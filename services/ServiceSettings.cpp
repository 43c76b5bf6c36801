/*
 * Loads the service configuration lazily into a slot that belongs to the running engine. The first
 * Get calls Read, which parses the resource and fills the fields one by one, so a bad value
 * affects only itself. Use writes the same slot, and when it runs before the first Get the
 * resource is not read.
 */
#include "services/ServiceSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace services {
namespace {
constexpr size_t kMaxValueLength = 4096;

struct RunSettings {
    std::optional<ServiceSettings> settings;
};
// An empty optional means not read yet, which differs from settings that were read and came out
// empty.
std::optional<ServiceSettings>& Current() { return engine::Engine::Local<RunSettings>().settings; }

// A missing key is skipped silently; a wrong type or a text over 4096 bytes is logged by key name
// only, without the value.
void ReadText(const nlohmann::json& section, const char* key, std::string& field) {
    const auto it = section.find(key);
    if (it == section.end()) return;
    if (!it->is_string() || it->get_ref<const std::string&>().size() > kMaxValueLength) {
        engine::Log::Warning(std::string("Settings/app: services.") + key + " is not a text, left empty");
        return;
    }
    field = it->get<std::string>();
}

ServiceSettings Read() {
    ServiceSettings settings;
    const auto text = engine::Resources::LoadText("Settings/app");
    if (!text) {
        engine::Log::Warning("Settings/app is missing; the platform services run without configuration");
        return settings;
    }
    const auto json = nlohmann::json::parse(text->Text(), nullptr, false);
    // A document that is not an object takes end() here, so section is dereferenced only after
    // both tests below pass.
    const auto section = json.is_object() ? json.find("services") : json.end();
    if (!json.is_object() || section == json.end() || !section->is_object()) {
        engine::Log::Warning("Settings/app has no \"services\" object; the platform services run without configuration");
        return settings;
    }
    ReadText(*section, "interstitialAdUnitId", settings.interstitialAdUnitId);
    ReadText(*section, "rewardedAdUnitId", settings.rewardedAdUnitId);
    ReadText(*section, "billingPublicKey", settings.billingPublicKey);
    ReadText(*section, "tapjoySdkKey", settings.tapjoySdkKey);
    ReadText(*section, "tapjoyPercentUrl", settings.tapjoyPercentUrl);
    ReadText(*section, "feedbackMail", settings.feedbackMail);
    if (const auto it = section->find("developerShortcuts"); it != section->end()) {
        if (it->is_boolean()) settings.developerShortcuts = it->get<bool>();
        else engine::Log::Warning("Settings/app: services.developerShortcuts is not a flag, left off");
    }
    return settings;
}
}  // namespace

const ServiceSettings& ServiceSettings::Get() {
    // A failed read is stored as well, so the load and its warning are not repeated on each call.
    if (!Current()) Current() = Read();
    return *Current();
}

void ServiceSettings::Use(const ServiceSettings& settings) { Current() = settings; }

}  // namespace services

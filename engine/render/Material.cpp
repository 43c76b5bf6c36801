/*
 * Turns material files into Material objects and applies their effect to a colour.
 * RegisterLoader() hooks Parse() into Resources, and Apply() later reads the parsed floats by
 * name.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

float Material::GetFloat(const std::string& name) const {
    // A missing property reads as 0, which leaves the colour unchanged under both shaders Apply()
    // knows.
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::Apply(Color colour) const {
    if (shader_ == "Burn") {
        // At 0.25 the graphic keeps 75% of its own alpha; the clamp stops values outside 0..1 from
        // raising alpha or making it negative.
        const float burnt = std::clamp(GetFloat("_Burn_Value_1"), 0.0f, 1.0f);
        colour.a *= 1.0f - burnt;
    } else if (shader_ == "Brightness") {
        // A negative value darkens. Alpha is left alone.
        const float add = GetFloat("_Brightness_Fade_1");
        colour.r = std::clamp(colour.r + add, 0.0f, 1.0f);
        colour.g = std::clamp(colour.g + add, 0.0f, 1.0f);
        colour.b = std::clamp(colour.b + add, 0.0f, 1.0f);
    }
    return colour;
}

std::shared_ptr<Material> Material::Parse(const std::string& text, const std::string& path) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(text);
        // Thrown only to reach the handler below, which logs it like a syntax error.
        if (!doc.is_object()) throw std::runtime_error("not an object");
        auto material = std::make_shared<Material>(doc.value("shader", std::string()));
        if (const auto floats = doc.find("floats"); floats != doc.end() && floats->is_object())
            for (const auto& [name, value] : floats->items())
                if (value.is_number() && std::isfinite(value.get<double>())) material->SetFloat(name, value.get<float>());
        return material;
    } catch (const std::exception& e) {
        Log::Error("Material " + path + " cannot be read: " + e.what());
        return nullptr;
    }
}

void Material::RegisterLoader() {
    static bool done = false;
    if (done) return;
    // Set before registering, so repeated calls do not add a second loader.
    done = true;
    Resources::RegisterLoader<Material>(
        {".mat"}, [](const std::filesystem::path* file, std::string_view path) -> std::shared_ptr<const void> {
            if (!file) return nullptr;
            auto data = FileUtil::ReadAll(*file);
            if (!data) return nullptr;
            return Parse(*data, std::string(path));
        });
}

}  // namespace engine

#pragma once
// A material stand-in: a shader name and named float properties. Graphics draw with their
// material; the UI kit knows two shaders: "Burn" (the float "_Burn_Value_1", 0 = intact, 1 =
// burnt away, fades the graphic out) and "Brightness" (the float "_Brightness_Fade_1", added to
// each colour channel, clamped to 0..1). Any other shader draws as the default one. Materials
// load from "<path>.mat" files: {"shader": "Brightness", "floats": {"_Brightness_Fade_1": 0}}.
// Shared materials are copied before they are changed (Copy), so one graphic's effect leaves
// the others alone.
#include <map>
#include <memory>
#include <string>

#include "engine/FrameDemand.h"
#include "engine/Math.h"

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    const std::string& Shader() const { return shader_; }
    bool HasProperty(const std::string& name) const { return floats_.count(name) != 0; }
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { FrameDemand::Set(floats_[name], value); }
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    // The colour a graphic of this material draws with, from its own colour.
    Color Apply(Color colour) const;

    // Makes "<path>.mat" files loadable through Resources::Load<Material> (once per run).
    static void RegisterLoader();
    // Parses a material file; nothing (logged) for a bad one.
    static std::shared_ptr<Material> Parse(const std::string& text, const std::string& path);

private:
    std::string shader_;
    std::map<std::string, float> floats_;
};

}  // namespace engine

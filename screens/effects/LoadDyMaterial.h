#pragma once
// Shared materials loaded by name from "Dynamic/DyM/" and kept for the whole run (a name that
// finds nothing keeps answering nothing without loading again).
#include <map>
#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace screens {

class LoadDyMaterial {
public:
    static inline const std::string pathHade = "Dynamic/DyM/";
    static std::shared_ptr<const engine::Material> LoadMaterialFromRes(const std::string& materialName);
    // The cache (tests).
    static std::map<std::string, std::shared_ptr<const engine::Material>>& materialsBufferSources();
};

}  // namespace screens

/*
 * Answers material requests from a map keyed by name and turns to the resource loader only for
 * names not yet in it.
 */
#include "screens/effects/LoadDyMaterial.h"

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace screens {

// Handed out by reference, so a caller that changes the map changes what LoadMaterialFromRes
// finds.
std::map<std::string, std::shared_ptr<const engine::Material>>& LoadDyMaterial::materialsBufferSources() {
    struct Cache {
        std::map<std::string, std::shared_ptr<const engine::Material>> materials;
    };
    return engine::Engine::Local<Cache>().materials;
}

std::shared_ptr<const engine::Material> LoadDyMaterial::LoadMaterialFromRes(const std::string& materialName) {
    auto& cache = materialsBufferSources();
    auto it = cache.find(materialName);
    if (it == cache.end())
        it = cache.emplace(materialName, engine::Resources::Load<engine::Material>(pathHade + materialName)).first;
    return it->second;
}

}  // namespace screens

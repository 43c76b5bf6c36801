/*
 * Finds the image at the node path in "imageRtf" and switches its object off in Awake, which works
 * only if the reference is set by then.
 */
#include "screens/widgets/UpgradeOutLight.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"

namespace screens {

void UpgradeOutLight::ApplyProperties(const nlohmann::json& p) {
    if (auto it = p.find("imageRtf"); it != p.end() && it->is_string())
        if (engine::GameObject* node = gameObject()->Find(it->get<std::string>())) imageRtf = node->GetComponent<engine::Image>();
}

void UpgradeOutLight::Awake() {
    if (engine::Image* image = imageRtf.Get()) image->gameObject()->SetActive(false);
}

}  // namespace screens

/*
 * Both components remove their whole game object, not just themselves: one through a timer set in
 * Start, the other through an animation message registered in Awake.
 */
#include "screens/widgets/AutoDestroy.h"

#include "engine/GameObject.h"
#include "engine/ui/PropertyReader.h"
#include "framework/scheduling/SchudleManger.h"

namespace screens {

void AutoDestroy::ApplyProperties(const nlohmann::json& properties) {
    // The present value is the fallback, so a layout without "time" keeps it.
    time = engine::PropertyReader(properties, *this).Float("time", time);
}

void AutoDestroy::Start() {
    if (time > 0) framework::SchudleManger::Instance()->Schudle(this, [this] { OnDestroySelf(); }, time);
}

void AutoDestroy::OnDestroySelf() { engine::Object::Destroy(gameObject()); }

void AutoDestroyWhenAnimEnd::Awake() {
    AddMessageHandler("DestroySelf", [this](const std::string&) { DestroySelf(); });
}

void AutoDestroyWhenAnimEnd::DestroySelf() { engine::Object::Destroy(gameObject()); }

}  // namespace screens

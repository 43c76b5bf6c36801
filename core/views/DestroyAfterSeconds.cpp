/*
 * Waits in a coroutine and then destroys the object it sits on; the delay is read when Start runs,
 * so layout properties must be applied before that.
 */
#include "core/views/DestroyAfterSeconds.h"

#include "engine/GameObject.h"
#include "engine/ui/PropertyReader.h"

namespace core {

void DestroyAfterSeconds::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    seconds = p.Float("seconds", seconds);
}

void DestroyAfterSeconds::Start() {
    StartCoroutine([this]() -> engine::Coroutine {
        co_await engine::WaitForSeconds{seconds};
        engine::Object::Destroy(gameObject());
    });
}

}  // namespace core

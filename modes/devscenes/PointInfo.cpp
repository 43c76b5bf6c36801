/*
 * Passes the click of the button on its own object to `callback`, which is read at click time and
 * so may be set after Awake.
 */
#include "modes/devscenes/PointInfo.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace modes {

void PointInfo::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("PointInfo: no button on " + gameObject()->Name());
        return;
    }
    button->onClick.Add(engine::Delegate<void()>::Bind(this, &PointInfo::OnClick));
}

void PointInfo::OnClick() {
    if (callback) callback(this);
}

}  // namespace modes

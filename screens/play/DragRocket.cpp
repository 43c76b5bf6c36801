#include "screens/play/DragRocket.h"

#include "engine/RectTransform.h"
#include "engine/input/EventData.h"

namespace screens {

void DragRocket::Start() { selfTF = &transform(); }

void DragRocket::OnDrag(engine::PointerEventData& data) {
    // Canvas units are the world units of the UI, so the pointer position is the target.
    if (engine::RectTransform* rect = selfTF.Get()) rect->SetPosition(data.position);
}

}  // namespace screens

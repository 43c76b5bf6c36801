#pragma once
// A button: a click (pointer released over the button that took the press, with no drag in
// between) or a submit while it is selected calls `onClick`, if the button is active and
// interactable.
#include "engine/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    MulticastDelegate<void()> onClick;

    // Calls onClick when active and interactable (what a click does).
    void Press();

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
};

}  // namespace engine

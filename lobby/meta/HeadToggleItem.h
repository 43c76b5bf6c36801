#pragma once
// One avatar of the avatar picker (layout "Prefabs/HeadToggleItem"): its picture and a toggle
// in the picker's group.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/panels/CtrlBinder.h"

namespace engine {
class ToggleGroup;
}

namespace lobby {

class HeadToggleItem : public engine::Component {
public:
    static const framework::CtrlBinder<HeadToggleItem>& Binder();
    static std::string HeadSprite(int index) { return "Dynamic/Head/tx_" + std::to_string(index); }

    engine::Image* uiImageIcon = nullptr;
    engine::Toggle* uiToggle = nullptr;

    // The built-in avatar `index` ("Dynamic/Head/tx_<index>").
    void FillWithIndex(int index, engine::ToggleGroup* group, bool isOn);
    // An avatar whose picture is the sprite named `sprite`.
    void FillWithData(const std::string& sprite, int index, engine::ToggleGroup* group, bool isOn);
    void OnValueChange(bool) {}
    int HeadIndex() const { return _headIndex; }

protected:
    void Awake() override;
    void Start() override { Binder().InitUIEvent(*this); }

private:
    void TakeToggle(engine::ToggleGroup* group, bool isOn);
    int _headIndex = 0;
};

}  // namespace lobby

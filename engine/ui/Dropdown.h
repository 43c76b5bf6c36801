#pragma once
// A choice among `options`. A click opens a list of the options below the dropdown, drawn above
// everything else (a canvas of its own); choosing one sets `value` and closes the list, a tap
// anywhere else closes it unchanged. `captionText` shows the chosen option's text. Each change
// of value calls `onValueChanged(value)`, except through SetValueWithoutNotify.
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite name, may be empty
    };

    MulticastDelegate<void(int)> onValueChanged;

    const std::vector<OptionData>& Options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int Value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    Text* CaptionText() const { return caption_.Get(); }
    void SetCaptionText(Text* text) { caption_ = text; RefreshShownValue(); }
    float itemHeight = 40.0f;
    int itemFontSize = 24;

    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnCancel(BaseEventData& data) override;

    // Reads "options" (array of texts or {"text", "image"}), "value", "captionText" (node path),
    // "itemHeight", "itemFontSize" besides the selectable's properties.
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Set(int v, bool sendCallback);
    GameObject* BuildBlocker(GameObject& canvasObject);
    GameObject* BuildList(GameObject& canvasObject);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> caption_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine

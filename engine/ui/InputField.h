#pragma once
// A one-line text entry. A press focuses it (it becomes the selected object); while focused it
// takes the frame's typed text (Input::TextThisFrame, cut to `characterLimit` characters when
// that is > 0), Backspace removes the last character, Return ends the edit and Escape ends it
// restoring the text it had when focused. Ending the edit (also by selecting something else)
// calls `onEndEdit(text)`; every change of the text calls `onValueChanged(text)`, except
// through SetTextWithoutNotify. The text shows in `textComponent`; `placeholder` shows while the
// text is empty. A caret blinks at the end while focused.
#include <string>

#include "engine/Delegate.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
public:
    MulticastDelegate<void(const std::string&)> onEndEdit;
    MulticastDelegate<void(const std::string&)> onValueChanged;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool IsFocused() const { return focused_; }

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text) { textComponent_ = text; RefreshShown(); }
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* graphic) { placeholder_ = graphic; RefreshShown(); }

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnUpdateSelected(BaseEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

    // Reads "text", "characterLimit", "textComponent" and "placeholder" (node paths) besides the
    // selectable's properties.
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Set(std::string text, bool sendCallback);
    void Append(const std::string& typed);
    void Backspace();
    void RefreshShown();
    void UpdateCaret();

    std::string text_;
    std::string originalText_;
    int characterLimit_ = 0;
    bool focused_ = false;
    bool cancelled_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<GameObject> caret_;
};

}  // namespace engine

/*
 * Runs an edit from focus to end. Presses, selection and submit lead to ActivateInputField, which
 * remembers the text; OnUpdateSelected then applies the frame's keys and typed text;
 * DeactivateInputField closes the edit and reports the result. Edits go through Set, which
 * refreshes the shown components before it tells listeners.
 */
#include "engine/FrameDemand.h"
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/PropertyReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {
namespace {
// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so an accented letter stored
// as two bytes counts once.
size_t CodePointCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string FirstCharacters(const std::string& s, size_t count) {
    size_t seen = 0;
    // Cuts just before the lead byte of the first character too many, never inside one: in a
    // four-byte "aéb" with count 2 the cut falls at byte 3, leaving "aé".
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == count) return s.substr(0, i);
    return s;
}
}  // namespace

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    if (characterLimit_ > 0) Set(FirstCharacters(text_, static_cast<size_t>(characterLimit_)), true);
}

void InputField::Set(std::string text, bool sendCallback) {
    // Equal text ends here, so a listener that writes the same text back causes no further call.
    if (text == text_) return;
    text_ = std::move(text);
    RefreshShown();
    if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::Append(const std::string& typed) {
    std::string next = text_;
    size_t count = CodePointCount(next);
    for (size_t i = 0; i < typed.size();) {
        const auto c = static_cast<unsigned char>(typed[i]);
        // The lead byte tells the length of the sequence; a byte that is no valid lead is taken
        // alone, so the loop moves on in any case.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + len > typed.size()) len = typed.size() - i;
        // Control characters such as tab and newline are dropped and do not count towards the
        // limit.
        const bool control = c < 0x20 || c == 0x7F;
        if (!control) {
            if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
            next.append(typed, i, len);
            ++count;
        }
        i += len;
    }
    // The whole batch is set at once, so listeners hear of one change per call and not one per
    // character.
    Set(std::move(next), true);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    Set(text_.substr(0, cut), true);
}

void InputField::RefreshShown() {
    if (Text* t = textComponent_.Get()) t->SetText(text_);
    if (Graphic* p = placeholder_.Get()) p->gameObject()->SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (!focused_) {
        // Press, click and selection can all arrive for one focus. Only the first saves the text,
        // so Escape still restores what stood there before the edit. The flag is set before the
        // selection below, so that a nested call from OnSelect finds the field focused.
        focused_ = true;
        cancelled_ = false;
        originalText_ = text_;
    }
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before any callback, so a nested call returns at once and onEndEdit fires once per
    // edit. A cancelled edit restores its text first, so onEndEdit receives the restored text.
    focused_ = false;
    if (cancelled_) Set(originalText_, true);
    cancelled_ = false;
    UpdateCaret();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    ActivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSubmit(BaseEventData&) {
    if (!focused_) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& data) {
    Selectable::OnSelect(data);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& data) {
    DeactivateInputField();
    Selectable::OnDeselect(data);
}

void InputField::OnUpdateSelected(BaseEventData& data) {
    if (!focused_) return;
    // Keys come before the frame's typed text: Backspace removes a character that was there before
    // this frame, and Return or Escape ends the edit without appending that text.
    for (const KeyPress& k : Input::KeysThisFrame()) {
        if (k.key == Key::Backspace) {
            Backspace();
        } else if (k.key == Key::Return) {
            DeactivateInputField();
            data.Use();
            return;
        } else if (k.key == Key::Escape) {
            cancelled_ = true;
            DeactivateInputField();
            data.Use();
            return;
        }
    }
    if (!Input::TextThisFrame().empty()) Append(Input::TextThisFrame());
    data.Use();
}

void InputField::Start() { RefreshShown(); }

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

// A thin bar after the last character, shown half of every second while focused.
void InputField::UpdateCaret() {
    Text* text = textComponent_.Get();
    const bool show = focused_ && text && std::fmod(Time::UnscaledTime(), 1.0) < 0.5;
    GameObject* caret = caret_.Get();
    if (!show) {
        if (caret) caret->SetActive(false);
        return;
    }
    if (!caret) {
        // Made on first need as a child of the text object, so it moves with it. It takes no
        // raycasts, so it can't catch presses meant for the field.
        caret = GameObject::Create("Caret", text->gameObject());
        auto* image = caret->AddComponent<Image>();
        image->SetRaycastTarget(false);
        image->SetColor(text->GetColor());
        caret_ = caret;
    }
    caret->SetActive(true);
    const float size = text->ResolvedFontSize();
    const float width = TextMeasurer::Current().Measure(text_, size, text->Style(), 0.0f, 1.0f).x;
    const Rect r = text->transform().LocalRect();
    RectTransform& rt = caret->Rect();
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.0f, 0.5f});
    rt.SetSizeDelta({2.0f, size * 1.1f});
    // Kept inside the right edge when the text is too long: with r.x -50, r.width 100 and text 120
    // wide, x is 48 and not 71.
    const float x = std::min(r.x + width + 1.0f, r.x + r.width - 2.0f);
    rt.SetLocalPosition({x, r.y + r.height * 0.5f});
}

// The wake-up is timed to the next half-second mark: at 3.2 seconds it comes after 0.3, when the
// caret changes.
void InputField::LateUpdate() {
    UpdateCaret();
    // The caret blinks every half second while focused.
    if (focused_) FrameDemand::WakeAfterRealtime(0.5 - std::fmod(Time::UnscaledTime(), 0.5));
}

void InputField::ApplyProperties(const nlohmann::json& properties) {
    Selectable::ApplyProperties(properties);
    PropertyReader p(properties, *this);
    // Assigned without Set, so loading notifies no listener; Start brings the shown text and the
    // placeholder into line.
    text_ = p.String("text", text_);
    characterLimit_ = std::max(0, p.Int("characterLimit", characterLimit_));
    if (p.Has("textComponent"))
        if (GameObject* go = p.Node("textComponent")) textComponent_ = go->GetComponent<Text>();
    if (p.Has("placeholder"))
        if (GameObject* go = p.Node("placeholder")) placeholder_ = go->GetComponent<Graphic>();
}

}  // namespace engine

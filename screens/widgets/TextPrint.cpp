/*
 * Types a widget's text out over time. SetInfo and Start both end in DoType, which snapshots the
 * widget's text from m_startIndex on and counts its characters. Update then writes an ever longer
 * prefix of that snapshot back to the widget, and at the end calls the callback and destroys the
 * component.
 */
#include "screens/widgets/TextPrint.h"

#include <algorithm>
#include <cmath>

#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"

namespace screens {

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx, so a byte that fails this test begins a
// character.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The byte offset of character `count` (the text's size when it has fewer).
size_t OffsetOfCharacter(const std::string& text, int count) {
    // In "aéb" (bytes 61 C3 A9 62) a count of 2 gives offset 3: A9 is passed over without being
    // counted, so a cut never splits a character.
    size_t offset = 0;
    for (int seen = 0; offset < text.size(); ++offset) {
        if (!IsContinuation(static_cast<unsigned char>(text[offset]))) {
            if (seen == count) return offset;
            ++seen;
        }
    }
    return text.size();
}
}  // namespace

int TextPrint::CountCharacters(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(static_cast<unsigned char>(c)); }));
}

std::string TextPrint::FirstCharacters(const std::string& text, int count) {
    // The guard matters for negative counts: OffsetOfCharacter would never match one and would
    // return the whole text.
    return count <= 0 ? std::string() : text.substr(0, OffsetOfCharacter(text, count));
}

void TextPrint::TextLerp(engine::GameObject* obj, const std::string& text, float time, int startIndex,
                         std::function<void()> callback) {
    if (!obj || !obj->GetComponent<engine::Text>()) return;
    obj->GetOrAddComponent<TextPrint>()->SetInfo(text, time, startIndex, std::move(callback));
}

void TextPrint::SetInfo(const std::string& text, float time, int startIndex, std::function<void()> callback) {
    m_Callback = std::move(callback);
    m_UseTime = time;
    m_startIndex = startIndex;
    if (!text.empty())
        if (auto* widget = gameObject()->GetComponent<engine::Text>()) widget->SetText(text);
    DoType();
}

void TextPrint::DoType() {
    m_Text = gameObject()->GetComponent<engine::Text>();
    const engine::Text* widget = m_Text.Get();
    const std::string current = widget ? widget->GetText() : std::string();
    m_String = current.substr(OffsetOfCharacter(current, std::max(m_startIndex, 0)));
    m_CharCount = CountCharacters(m_String);
}

void TextPrint::Start() {
    framework::SoundManager::Instance()->TryPlayEffect(framework::SoundType::type);
    DoType();
}

void TextPrint::Update() {
    m_StartTime += engine::Time::DeltaTime();
    // A duration of zero or less gives the full text at once and avoids the division.
    const float share = m_UseTime > 0 ? std::clamp(m_StartTime / m_UseTime, 0.0f, 1.0f) : 1.0f;
    // With 10 characters, 2 s and 0.5 s elapsed, the share is 0.25 and floor(2.5) shows 2.
    const int shown = static_cast<int>(std::floor(static_cast<float>(m_CharCount) * share));
    if (engine::Text* widget = m_Text.Get()) widget->SetText(FirstCharacters(m_String, shown));
    // Past this line the share was already 1, so the complete text is in place before the callback
    // runs.
    if (m_StartTime < m_UseTime) return;
    if (m_Callback) m_Callback();
    engine::Object::Destroy(this);
}

}  // namespace screens

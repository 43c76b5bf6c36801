#pragma once
// A typewriter for a text widget: the text is revealed character by character over m_UseTime
// seconds of scaled time; then the callback runs once and the typewriter removes itself (the
// text stays whole). Characters are UTF-8 code points.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace screens {

class TextPrint : public engine::Component {
public:
    std::function<void()> m_Callback;
    float m_UseTime = 1.5f;
    float m_StartTime = 0.0f;
    std::string m_String;
    int m_CharCount = 0;
    engine::Ref<engine::Text> m_Text;
    int m_startIndex = 0;

    // Types `text` on obj's text widget (taking or adding its typewriter); nothing when obj has
    // no text widget.
    static void TextLerp(engine::GameObject* obj, const std::string& text, float time, int startIndex,
                         std::function<void()> callback);
    // Sets the text to type (when not empty), the duration, the first character and the
    // callback, and (re)starts typing from the time already typed.
    void SetInfo(const std::string& text, float time, int startIndex, std::function<void()> callback);
    // Takes the widget's text from m_startIndex on (a start past its end types nothing).
    void DoType();

    // Helpers on UTF-8 text.
    static int CountCharacters(const std::string& text);
    static std::string FirstCharacters(const std::string& text, int count);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace screens

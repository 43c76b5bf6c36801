#include "engine/input/Input.h"

#include <algorithm>

#include "engine/FrameDemand.h"

namespace engine {
namespace {
struct State {
    Vector2 position{};
    bool down = false;
    bool wasDown = false;      // at the end of the last frame
    bool pressedEdge = false;
    bool releasedEdge = false;
    bool secondaryDown = false;
    bool secondaryPressedEdge = false;
    float scroll = 0.0f;
    std::vector<KeyPress> keys;
    std::string text;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void Input::SetPointerPosition(Vector2 p) { S().position = p; }
// Presses, releases, the wheel, keys and text are input the game answers: the frame that takes
// them is painted (and the next one runs). A pointer that only moves changes nothing by itself.
void Input::SetPointerDown(bool down) {
    auto& s = S();
    if (down != s.down) FrameDemand::MarkDirty();
    if (down && !s.down) s.pressedEdge = true;
    if (!down && s.down) s.releasedEdge = true;
    s.down = down;
}
void Input::SetSecondaryDown(bool down) {
    auto& s = S();
    if (down != s.secondaryDown) FrameDemand::MarkDirty();
    if (down && !s.secondaryDown) s.secondaryPressedEdge = true;
    s.secondaryDown = down;
}
void Input::AddScroll(float amount) {
    S().scroll += amount;
    FrameDemand::MarkDirty();
}
void Input::PressKey(KeyPress key) {
    S().keys.push_back(key);
    FrameDemand::MarkDirty();
}
void Input::AddText(const std::string& utf8) {
    S().text += utf8;
    FrameDemand::MarkDirty();
}

Vector2 Input::PointerPosition() { return S().position; }
bool Input::PointerHeld() { return S().down; }
bool Input::PointerPressedThisFrame() { return S().pressedEdge; }
bool Input::PointerReleasedThisFrame() { return S().releasedEdge; }
bool Input::SecondaryPressedThisFrame() { return S().secondaryPressedEdge; }
float Input::ScrollDelta() { return S().scroll; }
bool Input::KeyPressedThisFrame(Key key) {
    const auto& keys = S().keys;
    return std::any_of(keys.begin(), keys.end(), [key](const KeyPress& k) { return k.key == key; });
}
bool Input::LetterPressedThisFrame(char letter) {
    const auto& keys = S().keys;
    return std::any_of(keys.begin(), keys.end(),
                       [letter](const KeyPress& k) { return k.key == Key::Letter && k.letter == letter; });
}
const std::vector<KeyPress>& Input::KeysThisFrame() { return S().keys; }
const std::string& Input::TextThisFrame() { return S().text; }

void Input::EndFrame() {
    auto& s = S();
    s.pressedEdge = false;
    s.releasedEdge = false;
    s.secondaryPressedEdge = false;
    s.wasDown = s.down;
    s.scroll = 0.0f;
    s.keys.clear();
    s.text.clear();
}

void Input::Reset() { S() = State{}; }

}  // namespace engine

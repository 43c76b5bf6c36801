#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FrameDemand.h"

namespace engine {
namespace {
struct InputState {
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
// Held per engine: a new engine starts with no pointer held, no key pressed and no text typed.
InputState& TheInput() { return Engine::Local<InputState>(); }
}  // namespace

void Input::SetPointerPosition(Vector2 p) { TheInput().position = p; }
// Presses, releases, the wheel, keys and text are input the game answers: the frame that takes
// them is painted (and the next one runs). A pointer that only moves changes nothing by itself.
void Input::SetPointerDown(bool down) {
    auto& s = TheInput();
    if (down != s.down) FrameDemand::MarkDirty();
    if (down && !s.down) s.pressedEdge = true;
    if (!down && s.down) s.releasedEdge = true;
    s.down = down;
}
void Input::SetSecondaryDown(bool down) {
    auto& s = TheInput();
    if (down != s.secondaryDown) FrameDemand::MarkDirty();
    if (down && !s.secondaryDown) s.secondaryPressedEdge = true;
    s.secondaryDown = down;
}
void Input::AddScroll(float amount) {
    TheInput().scroll += amount;
    FrameDemand::MarkDirty();
}
void Input::PressKey(KeyPress key) {
    TheInput().keys.push_back(key);
    FrameDemand::MarkDirty();
}
void Input::AddText(const std::string& utf8) {
    TheInput().text += utf8;
    FrameDemand::MarkDirty();
}

Vector2 Input::PointerPosition() { return TheInput().position; }
bool Input::PointerHeld() { return TheInput().down; }
bool Input::PointerPressedThisFrame() { return TheInput().pressedEdge; }
bool Input::PointerReleasedThisFrame() { return TheInput().releasedEdge; }
bool Input::SecondaryPressedThisFrame() { return TheInput().secondaryPressedEdge; }
float Input::ScrollDelta() { return TheInput().scroll; }
bool Input::KeyPressedThisFrame(Key key) {
    const auto& keys = TheInput().keys;
    return std::any_of(keys.begin(), keys.end(), [key](const KeyPress& k) { return k.key == key; });
}
bool Input::LetterPressedThisFrame(char letter) {
    const auto& keys = TheInput().keys;
    return std::any_of(keys.begin(), keys.end(),
                       [letter](const KeyPress& k) { return k.key == Key::Letter && k.letter == letter; });
}
const std::vector<KeyPress>& Input::KeysThisFrame() { return TheInput().keys; }
const std::string& Input::TextThisFrame() { return TheInput().text; }

void Input::EndFrame() {
    auto& s = TheInput();
    s.pressedEdge = false;
    s.releasedEdge = false;
    s.secondaryPressedEdge = false;
    s.wasDown = s.down;
    s.scroll = 0.0f;
    s.keys.clear();
    s.text.clear();
}

}  // namespace engine

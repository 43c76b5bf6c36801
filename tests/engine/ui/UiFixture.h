#pragma once
// A headless engine with the UI system installed and helpers that build small UIs in code.
#include <string>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestEngine.h"

namespace ui_test {

class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        engine::RegisterUiComponents();
        ui_ = engine::UiSystem::Install();
    }
    void TearDown() override {
        engine::Input::Reset();
        EngineTest::TearDown();
    }

    // A root canvas filling the reference screen.
    engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
        go->AddComponent<engine::CanvasScaler>();
        engine::UiSystem::UpdateCanvases();
        return go;
    }
    // A plain node centred at `centre` (parent-local, from the parent's centre) of `size`.
    static engine::GameObject* MakeNode(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                        engine::Vector2 size) {
        auto* go = engine::GameObject::Create(name, parent);
        go->Rect().SetAnchoredPosition(centre);
        go->Rect().SetSizeDelta(size);
        return go;
    }
    static engine::Image* MakeImage(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                    engine::Vector2 size) {
        return MakeNode(parent, name, centre, size)->AddComponent<engine::Image>();
    }
    // A button with an image, counting its clicks into `clicks`.
    static engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                      engine::Vector2 size, int* clicks = nullptr) {
        auto* image = MakeImage(parent, name, centre, size);
        auto* button = image->gameObject()->AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        if (clicks) button->onClick += engine::Delegate<void()>::Lambda([clicks] { ++*clicks; });
        return button;
    }

    engine::UiSystem* ui_ = nullptr;
};

}  // namespace ui_test

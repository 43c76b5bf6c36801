/*
 * Runs the chest box widget in an endless demonstration loop. Start places the first widget, and
 * ShowBox fills it and schedules its opening; once that reports completion, a second delay
 * replaces the widget and calls ShowBox again. Every delayed step goes through a Ref to the scene
 * and stops quietly if the scene or its widget is gone.
 */
#include "modes/devscenes/ChestBoxTest.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/UiSystem.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/startup/AppStart.h"

namespace modes {

void ChestBoxTest::ApplyProperties(const nlohmann::json& properties) {
    if (!properties.is_object()) return;
    auto it = properties.find("boxes");
    // Out-of-range numbers are pulled to the nearest limit, so 9 becomes 6 and -2 becomes 0; a
    // missing or non-integer value leaves the default of 3.
    if (it != properties.end() && it->is_number_integer()) boxes = std::clamp(it->get<int>(), 0, kMaxBoxes);
}

void ChestBoxTest::Start() {
    engine::GameObject* widget = engine::Layout::Instantiate(BoxCtrl_Base::kLayout, gameObject(), false);
    box_ = widget ? widget->GetComponent<BoxController>() : nullptr;
    if (!box_) {
        engine::Log::Error(std::string("chest-box: the layout ") + BoxCtrl_Base::kLayout + " has no BoxController");
        return;
    }
    ShowBox();
}

void ChestBoxTest::ShowBox() {
    BoxController* box = box_.Get();
    auto* scheduler = framework::SchudleManger::Instance();
    // Without a widget or scheduler the loop ends here, since nothing else calls ShowBox again.
    if (!box || !scheduler) return;
    box->InitBoxInfo(boxes);
    engine::Ref<ChestBoxTest> self = this;
    scheduler->Schudle(this, [self] {
        ChestBoxTest* scene = self.Get();
        BoxController* widget = scene ? scene->box_.Get() : nullptr;
        if (!widget) return;
        // The next round is scheduled from the completion callback, so its delay counts from the
        // end of the opening however long that takes.
        widget->TryOpenBox(scene->boxes, [self] {
            if (auto* again = framework::SchudleManger::Instance())
                again->Schudle(self.Get(), [self] {
                    ChestBoxTest* s = self.Get();
                    if (!s || !s->box_) return;
                    // A fresh widget, so the reward rows of the last opening go with the old one.
                    engine::Object::Destroy(s->box_->gameObject());
                    engine::GameObject* next = engine::Layout::Instantiate(BoxCtrl_Base::kLayout, s->gameObject(), false);
                    // If the new widget cannot be made, box_ becomes null and the ShowBox below
                    // returns at once.
                    s->box_ = next ? next->GetComponent<BoxController>() : nullptr;
                    s->ShowBox();
                }, kAgainDelay);
        });
    }, kOpenDelay);
}

bool ChestBoxTest::Load(engine::Engine& engine, const std::string& scene, std::string& error) {
    if (scene != "chest-box") {
        error = "chest-box takes no options: " + scene;
        return false;
    }
    // The managers are started before the layout is created, because the component in it needs the
    // scheduler as soon as it shows the box.
    engine.RegisterScene("chest-box", [] {
        framework::AppStart::StartManagersNow();
        engine::UiSystem::Install();
        if (!engine::Layout::Instantiate("Prefabs/DevScenes/ChestBoxTest", nullptr))
            engine::Log::Error("The chest-box scene layout Prefabs/DevScenes/ChestBoxTest is missing");
    });
    engine.LoadScene("chest-box");
    return true;
}

}  // namespace modes

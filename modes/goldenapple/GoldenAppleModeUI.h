#pragma once
// The Golden Apple view on a card: the apple tree in the card's bottom strip, which grows one
// stage per watering (a cross-fade between the stage pictures), and the kettles that fly from
// daubed kettle cells to the tree. Each accepted kettle runs its own sequence (grow, fly,
// watering, the tree's next stage, then the card's callback with that kettle's number), so
// sequences of one card may overlap and end in the order the kettles were accepted.
#include <functional>
#include <string>
#include <vector>

#include "core/views/LC_Cell.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/ui/Image.h"
#include "modes/goldenapple/GoldenAppleModeUICtrl_Base.h"
#include "screens/effects/FadeChangeAnim.h"

namespace modes {

class GoldenAppleModeUI : public GoldenAppleModeUICtrl_Base {
public:
    static inline const std::string kWateringAnimation = "newAnimation";
    static constexpr float kKettleGrowSeconds = 0.58f;
    static constexpr float kKettleFlySeconds = 0.35f;
    static constexpr float kWateringSeconds = 1.5f;   // from the watering's start to the tree's fade
    static constexpr float kFadeSeconds = 1.0f;       // from the fade to the callback
    static constexpr float kSoundLead = 0.35f;        // the sound plays this long before the watering ends
    static constexpr float kCopyLinger = 0.5f;        // the watering copy stays this long after it ends
    static constexpr size_t kMaxStages = 16;

    // Called with the number of the kettle whose watering ended.
    using OverWateringAnim = std::function<void(int currentId)>;

    std::vector<std::string> growTreeOrder;  // the tree's stage pictures; entry 0 at the start
    engine::Ref<screens::FadeChangeAnim> fadeChangeAnim;
    int id = 0;       // kettles accepted so far
    int MaxId = 4;    // kettles the tree takes
    engine::Ref<engine::ArmatureComponent> wateringArmature;

    // Layout properties: "growTreeOrder" (list of sprite names), "MaxId".
    void ApplyProperties(const nlohmann::json& properties) override;

    // Binds the children, hides the kettle and watering templates and shows stage 0.
    void Init();
    // Accepts one kettle from the daubed cell and starts its sequence; the new count. With the
    // tree full (id at MaxId) nothing happens and the result is 4.
    int GetKettle(core::LC_Cell* lC_Cell, OverWateringAnim overWateringAnim);
    // A new kettle under "KettlePos", and a new watering copy beside the template.
    engine::Image* GetNewKettle();
    engine::ArmatureComponent* GetAnim();
    // The watering of kettle currentId: the watering plays, the tree fades from stage
    // currentId - 1 to currentId, then overWateringAnim(currentId).
    engine::Coroutine DoWatering(int currentId, OverWateringAnim overWateringAnim);

    // The stage picture shown last (what the tree shows once its fades have ended).
    const std::string& ShownStage() const { return shownStage_; }

private:
    const std::string& StagePicture(int stage) const;
    void StartWatering(int currentId, OverWateringAnim overWateringAnim);

    std::string shownStage_;
};

}  // namespace modes

#pragma once
// A three-page horizontal carousel: a strip of pages that slides one page width at a time,
// paged by the left and right arrows or by a swipe of more than 10 units, and that remembers
// its page under the preference "lastPosToo". On its first frame it returns to the remembered
// page, but to the second page only for players of level 32 and above and to the third only
// from level 140; arrows and swipes reach every page at any level.
//
// Layout properties: "gridArray" (node paths of the pages, in order), "toMove_Content" (the
// strip), "left_Btn", "right_Btn" (the arrow buttons), "maxIndex" (2). The object itself takes
// the swipes, so it needs a raycast target (an image).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/input/EventHandlers.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace lobby {

class SetCenterPos : public engine::Component, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    enum class MoveDir { ToLeft = 0, ToRight = 1 };

    static constexpr int kSecondPageLevel = 32;
    static constexpr int kThirdPageLevel = 140;
    static constexpr float kSwipeDistance = 10.0f;
    static constexpr float kPageSeconds = 0.5f;

    std::vector<engine::Ref<engine::RectTransform>> gridArray;
    engine::Ref<engine::RectTransform> toMove_Content;
    engine::Ref<engine::Button> left_Btn, right_Btn;
    int maxIndex = 2;
    MoveDir dirMove = MoveDir::ToLeft;
    engine::Vector2 startPos{}, endPos{};
    std::string lastPos = "lastPosToo";
    int currIndex = 0;
    bool isGetFirstPos = false;
    float disUnit = 0;
    bool moving = false;

    // The page shown on the first frame: the stored page clamped to 0..maxIndex (0 when none is
    // stored), then lowered to 1 below level 140 and to 0 below level 32.
    static int RestoredPage(bool stored, int storedPage, int playerLevel, int maxIndex);

    void OnLeftButtonClick();
    void OnRightButtonClick();
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // Moves the strip's world x by the world x of screen point pos in 0.02 s.
    void ToMoveWord(engine::Vector2 pos);
    void SaveCurrPosIndex();

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void RestorePage();
    void SetArrows();
    void GoToPrevious();
    void GoToNext();
    // Slides the strip by d pages (after currIndex has moved), kept inside the pages.
    void MoveBy(int d);
    void FinishMove();
};

}  // namespace lobby

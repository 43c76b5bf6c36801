/*
 * Shows the boat, the chaser and the goal, and animates moves and bites without deciding the game.
 * The card sets currentHp, calls Init, which hides the pieces, and then places each piece, which
 * shows it again. Moves report back through a callback when their tween ends. DoEatAim swaps the
 * chaser's picture for a bite animation, and EndBite then takes a life, updates the boat picture
 * and tells the card.
 */
#include "modes/swampmaze/SwampMazeModeUI.h"

#include "engine/tween/Tweens.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"
#include "modes/frame/ModeHelpers.h"

namespace modes {

using framework::UT_Helper;

void SwampMazeModeUI::Init() {
    FindObjs();
    for (engine::RectTransform* rect : {_arrow, _pacMan, _boat, _lostCard, _hole}) UT_Helper::SetActive(NodeOf(rect), false);
    UT_Helper::SetActive(NodeOf(_vortexImage), false);
    pacMacEatAnim = _pacManArmature ? _pacManArmature->gameObject()->GetComponent<engine::ArmatureComponent>() : nullptr;
    UT_Helper::SetActive(NodeOf(_pacManArmature), false);
    ShowBoatState();
}

void SwampMazeModeUI::ShowBoatState() {
    // One picture is shown for each of the values 3, 2 and 1; at 0 none of them is.
    UT_Helper::SetActive(NodeOf(_boatImage), currentHp == 3);
    UT_Helper::SetActive(NodeOf(_boatImage_HP2), currentHp == 2);
    UT_Helper::SetActive(NodeOf(_boatImage_HP1), currentHp == 1);
}

void SwampMazeModeUI::SetPacManPos(engine::Vector2 position) {
    if (!_pacMan) return;
    _pacMan->SetPosition(position);
    UT_Helper::SetActive(_pacMan->gameObject(), true);
}

void SwampMazeModeUI::SetCellOfBoatPos(engine::Vector2 position) {
    if (!_boat) return;
    _boat->SetPosition(position);
    UT_Helper::SetActive(_boat->gameObject(), true);
}

void SwampMazeModeUI::SeCellOfLightPos(engine::Vector2 position) {
    if (!_hole) return;
    _hole->SetPosition(position);
    UT_Helper::SetActive(_hole->gameObject(), true);
}

void SwampMazeModeUI::DoMoveBoat(const std::vector<engine::Vector2>& path, std::function<void()> overMove) {
    // With no boat node overMove is not called, so a caller cannot rely on it alone to continue.
    if (!_boat) return;
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::florida_boat);
    // A move still running is brought to its end first, so that two tweens do not pull the boat at
    // once.
    engine::Tweens::Complete(_boat);
    // The whole way takes kBoatMoveSeconds however long it is, unlike the chaser's move, whose
    // time grows with its path.
    engine::Tweens::PathIn(_boat, &transform(), path, kBoatMoveSeconds, engine::PathType::Linear, kPathResolution)
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(overMove));
}

void SwampMazeModeUI::DoMovePacMac(const std::vector<engine::Vector2>& path, std::function<void()> overMove, float stepTime) {
    if (!_pacMan) return;
    // The time is per point: a path of three positions takes three times stepTime.
    engine::Tweens::PathIn(_pacMan, &transform(), path, stepTime * static_cast<float>(path.size()), engine::PathType::Linear,
                           kPathResolution)
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(overMove));
}

SwampMazeModeUI::BiteDir SwampMazeModeUI::GetDir(int chaserRow, int chaserCol, int boatRow, int boatCol) {
    // The pieces must share a column or a row. A chaser at row 0 and a boat at row 1 in the same
    // column give FromAbove; a diagonal pair or the same cell gives None.
    if (chaserCol == boatCol) {
        if (chaserRow < boatRow) return BiteDir::FromAbove;
        if (chaserRow > boatRow) return BiteDir::FromBelow;
    }
    if (chaserRow == boatRow) {
        if (chaserCol > boatCol) return BiteDir::FromRight;
        if (chaserCol < boatCol) return BiteDir::FromLeft;
    }
    return BiteDir::None;
}

void SwampMazeModeUI::TurnBite(BiteDir dir) {
    // The bite picture faces left; it is mirrored or turned to face the boat.
    engine::RectTransform& rect = *_pacManArmature;
    // Rotation and scale are reset first because the previous bite leaves its own behind; a
    // mirrored picture would otherwise stay mirrored for the next direction.
    rect.SetLocalRotation(0.0f);
    rect.SetLocalScale({1.0f, 1.0f});
    switch (dir) {
        case BiteDir::FromRight: break;
        case BiteDir::FromLeft: rect.SetLocalScale({-1.0f, 1.0f}); break;
        case BiteDir::FromBelow: rect.SetLocalRotation(-90.0f); break;
        case BiteDir::FromAbove: rect.SetLocalRotation(90.0f); break;
        case BiteDir::None: break;
    }
}

void SwampMazeModeUI::DoEatAim(BiteDir dir, std::function<void()> overEvent) {
    engine::ArmatureComponent* bite = pacMacEatAnim.Get();
    // When there is nothing to play, the bite still counts: EndBite takes the life and runs the
    // callback straight away.
    if (dir == BiteDir::None || !bite || !_pacManArmature) {
        EndBite(overEvent);
        return;
    }
    // Turned while still hidden, so the bite does not appear facing the previous way.
    TurnBite(dir);
    UT_Helper::SetActive(NodeOf(_pacManImage), false);
    UT_Helper::SetActive(_pacManArmature->gameObject(), true);
    bite->Play(kBiteAnimation, 1);
    auto* scheduler = framework::SchudleManger::Instance();
    if (!scheduler) {
        EndBite(overEvent);
        return;
    }
    engine::Ref<SwampMazeModeUI> self = this;
    // The pictures swap back once the animation's own length has passed. The view may be gone by
    // then, in which case neither the life nor the callback is handled.
    scheduler->Schudle(this, [self, overEvent] {
        SwampMazeModeUI* view = self.Get();
        if (!view) return;
        UT_Helper::SetActive(NodeOf(view->_pacManImage), true);
        UT_Helper::SetActive(NodeOf(view->_pacManArmature), false);
        view->EndBite(overEvent);
    }, bite->Duration(kBiteAnimation));
}

void SwampMazeModeUI::EndBite(const std::function<void()>& overEvent) {
    // The life is taken before the pictures are refreshed, and the callback runs last, so the card
    // reacts to a view that already shows the new state.
    --currentHp;
    ShowBoatState();
    if (overEvent) overEvent();
}

void SwampMazeModeUI::ShowLostUI() { UT_Helper::SetActive(NodeOf(_lostCard), true); }

}  // namespace modes

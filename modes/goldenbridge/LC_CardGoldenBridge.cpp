/*
 * Runs the climb of a Golden Bridge card from daub to win. Filling the card binds the view, puts
 * the climber at the foot and copies the card's arrows. A daub on an arrow cell pops up an icon
 * and schedules LetPlayerMove, which changes stepIndex at once and lets a tween bring the climber
 * to the new height. The end of the tween calls CheckBingo, so stepIndex runs ahead of what the
 * player sees while a climb is under way.
 */
#include "modes/goldenbridge/LC_CardGoldenBridge.h"

#include <cstdlib>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/PropertyReader.h"
#include "framework/managers/Debuger.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"
#include "modes/frame/ModeHelpers.h"

namespace modes {

using framework::UT_Helper;

void LC_CardGoldenBridge::ApplyProperties(const nlohmann::json& properties) {
    ModeCard::ApplyProperties(properties);
    engine::PropertyReader p(properties, *this);
    // The current field value is passed as the fallback for a layout that does not set the
    // property.
    moveUnitLocal_Y = p.Float("moveUnitLocal_Y", moveUnitLocal_Y);
    playerBottomLocalY = p.Float("playerBottomLocalY", playerBottomLocalY);
}

// --- Filling ---

void LC_CardGoldenBridge::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreGoldenBridge = TakeRules<GameCoreGoldenBridge>();
    goldenBridgeMode = FindView<GoldenBridgeMode>(kViewName);
    GoldenBridgeMode* view = goldenBridgeMode.Get();
    // Without a view the card stops here: Init does not run, so no arrows are taken and daubs only
    // hide cells.
    if (!view) return;
    view->Init();
    // Must be set before Init, which places the climber through this reference.
    playerArmature = view->playerArmature();
    Init();
}

void LC_CardGoldenBridge::Init() {
    stepIndex = 0;
    if (GoldenBridgeMode* view = goldenBridgeMode.Get()) {
        UT_Helper::SetActive(NodeOf(view->uPIcon()), false);
        UT_Helper::SetActive(NodeOf(view->downIcon()), false);
        UT_Helper::SetActive(NodeOf(view->aimImage()), false);
        UT_Helper::SetActive(NodeOf(view->downArmatureTf()), false);
        UT_Helper::SetActive(NodeOf(view->upArmatureTf()), false);
        UT_Helper::SetActive(NodeOf(view->flag()), true);
    }
    if (engine::ArmatureComponent* climber = playerArmature.Get()) {
        engine::RectTransform& rect = climber->gameObject()->Rect();
        // Only the height changes; x stays as laid out. With the default values step 0 lies at
        // -290 and step 12 at -290 + 12 * 32.5 = 100.
        rect.SetLocalPosition({rect.LocalPosition().x, HeightOfStep(0)});
    }
    auto rules = gameCoreGoldenBridge.lock();
    // A copy, so the card keeps its arrows when the rules object clears its plans for another
    // round.
    dict_DirIconWithPos = rules ? rules->GetDirIconType(cardIndex) : std::map<int, DirIconType>{};
}

void LC_CardGoldenBridge::FirstFrameStep() {
    if (engine::ArmatureComponent* climber = playerArmature.Get()) {
        UT_Helper::SetActive(climber->gameObject(), true);
        climber->Stop();
    }
}

// --- Daubs ---

engine::GameObject* LC_CardGoldenBridge::CopyOnCell(engine::GameObject* templateNode, const core::LC_Cell* cell) {
    // Copies go under the icon holder of the view, and without a holder there is no copy. With a
    // null cell the position is left to the caller. The templates are hidden by Init, so callers
    // activate a copy when it is to be seen.
    GoldenBridgeMode* view = goldenBridgeMode.Get();
    if (!templateNode || !view || !view->iconPosition()) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*templateNode, view->iconPosition()->gameObject(), false);
    if (cell) copy->Rect().SetPosition(cell->transform().Position());
    return copy;
}

void LC_CardGoldenBridge::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    HideCell(lC_Cell);
    // stepIndex reaches the top when the last climb starts, so arrow cells daubed during that
    // climb are hidden without showing an icon.
    if (stepIndex >= GameCoreGoldenBridge::kTopStep || !lC_Cell) return;
    // Same numbering as the plan, five cells to a row: column 3 in row 2 is 13.
    const int position = lC_Cell->m_col + lC_Cell->m_row * 5;
    const auto found = dict_DirIconWithPos.find(position);
    if (found == dict_DirIconWithPos.end() || found->second == DirIconType::None) return;
    const DirIconType dir = found->second;
    GoldenBridgeMode* view = goldenBridgeMode.Get();
    if (!view) return;

    engine::GameObject* icon = CopyOnCell(NodeOf(dir == DirIconType::DOWN ? view->downIcon() : view->uPIcon()), lC_Cell);
    if (!icon) return;
    icon->SetActive(true);
    // The template's own scale is read before the pop scale overwrites it, because the tween has
    // to end there. OutBack runs slightly past the target before settling.
    const engine::Vector2 ownScale = icon->Rect().LocalScale();
    icon->Rect().SetLocalScale({kIconPopScale, kIconPopScale});
    engine::Tweens::Scale(&icon->Rect(), ownScale, kIconPopSeconds).SetEase(engine::Ease::OutBack);

    // After a forced bingo the icon stays on the cell and the climber no longer moves.
    if (lockAddProgess) return;
    // The arrow is created and placed now but shown only when the delay ends, in the same step
    // that hides the icon.
    engine::GameObject* arrow = GetArrowAnim(dir);
    if (arrow) arrow->Rect().SetPosition(lC_Cell->transform().Position());
    // Card, icon and arrow may each be destroyed during the delay, so the task holds Refs and
    // looks them up again when it runs.
    engine::Ref<LC_CardGoldenBridge> self = this;
    engine::Ref<engine::GameObject> iconRef = icon;
    engine::Ref<engine::GameObject> arrowRef = arrow;
    if (auto* scheduler = framework::SchudleManger::Instance())
        scheduler->Schudle(this, [self, iconRef, arrowRef, dir] {
            LC_CardGoldenBridge* card = self.Get();
            if (!card) return;
            UT_Helper::SetActive(iconRef.Get(), false);
            UT_Helper::SetActive(arrowRef.Get(), true);
            card->LetPlayerMove(dir, arrowRef.Get(), 0);
        }, kMoveDelay);
}

engine::GameObject* LC_CardGoldenBridge::GetArrowAnim(DirIconType dir) {
    GoldenBridgeMode* view = goldenBridgeMode.Get();
    if (!view || dir == DirIconType::None) return nullptr;
    return CopyOnCell(NodeOf(dir == DirIconType::DOWN ? view->downArmatureTf() : view->upArmatureTf()), nullptr);
}

// The step is clamped first, and moved is the signed distance really covered. From 11, UP reaches
// 14, so stepIndex becomes 12 and moved is 1. From 1, DOWN reaches -1, so stepIndex becomes 0 and
// moved is -1. From 0, DOWN gives moved 0.
void LC_CardGoldenBridge::LetPlayerMove(DirIconType dir, engine::GameObject* arrowAim, int maxLength) {
    const int delta = maxLength + GameCoreGoldenBridge::MoveOf(dir);
    const int old = stepIndex;
    const int reached = old + delta;
    const int top = GameCoreGoldenBridge::kTopStep;
    stepIndex = reached > top ? top : reached < 0 ? 0 : reached;
    const int moved = reached > top ? top - old : reached <= 0 ? -old : delta;
    // Tested before the running tween is touched, so a move that goes nowhere does not cut a climb
    // short. It makes no win test either.
    if (moved == 0) {
        UT_Helper::SetActive(arrowAim, false);
        return;
    }
    // Two tweens must not drive the same height, so the old one jumps to its end and runs its
    // completion first. stepIndex is already the new value then: with a climb from 6 to 9 running,
    // a further UP sets 12 and the win test of the first climb already passes.
    if (playerMoveTweener.IsActive()) playerMoveTweener.Complete();

    engine::ArmatureComponent* climber = playerArmature.Get();
    if (!climber) return;
    climber->SetTimeScale(kClimbTimeScale);
    const std::string animation = dir == DirIconType::DOWN ? "down" : "up";
    // The animation plays once per step covered, and the tween below lasts as many durations:
    // three steps at a duration of 0.5 take 1.5 seconds.
    climber->Play(animation, std::abs(moved));
    const float d = climber->Duration(animation);
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::climb_ladder);

    engine::Ref<LC_CardGoldenBridge> self = this;
    engine::Ref<engine::GameObject> arrowRef = arrowAim;
    // The target comes from the clamped stepIndex rather than from the current height, so rounding
    // or an interrupted climb cannot add up to an offset.
    playerMoveTweener = engine::Tweens::MoveLocalY(&climber->gameObject()->Rect(), HeightOfStep(stepIndex),
                                                   d * static_cast<float>(std::abs(moved)))
                            .OnComplete([self, arrowRef] {
                                // The arrow is hidden even when the card no longer exists; only
                                // the win test needs the card.
                                UT_Helper::SetActive(arrowRef.Get(), false);
                                if (LC_CardGoldenBridge* card = self.Get()) card->CheckBingo(false);
                            });
}

// --- The end ---

void LC_CardGoldenBridge::CheckBingo(bool forceBingo) {
    framework::Debuger::Log("LC_CardGoldenBridge stepIndex: " + std::to_string(stepIndex), engine::Color{1, 0, 0, 1});
    const core::GameCore* rules = core::GameCore::Instance().get();
    // Climbs that end after the card has hit its limit stop here, so the win is not repeated.
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    // A forced bingo passes at any step; stepIndex itself is left as it is.
    if (stepIndex < GameCoreGoldenBridge::kTopStep && !forceBingo) return;
    // The goal picture takes the place of both flag and climber before WinCard runs.
    if (GoldenBridgeMode* view = goldenBridgeMode.Get()) {
        UT_Helper::SetActive(NodeOf(view->flag()), false);
        UT_Helper::SetActive(NodeOf(view->aimImage()), true);
    }
    UT_Helper::SetActive(NodeOf(playerArmature.Get()), false);
    WinCard();
}

}  // namespace modes

/*
 * Shows the Vegas card: it grows copies of the tile and stone templates and walks the player along
 * a list of positions. Init has to run first, since it fills the widget members and the armature
 * references. DoMove hands the walk to a coroutine, which moves the player step by step, lets
 * DoMoveAnim choose an armature for the step and then reports back through the callback.
 * currentArmature remembers the walking armature, so that the next step or the end of the walk can
 * stop it.
 */
#include "modes/vegas/VegasModeUI.h"

#include <cmath>

#include "data/RecordManager.h"
#include "engine/tween/Tweens.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"
#include "modes/frame/ModeHelpers.h"

namespace modes {

using framework::UT_Helper;

namespace {
engine::ArmatureComponent* ArmatureOf(engine::GameObject* node) {
    return node ? node->GetComponent<engine::ArmatureComponent>() : nullptr;
}
}  // namespace

void VegasModeUI::Init() {
    FindObjs();
    UT_Helper::SetActive(_greenCell, false);
    UT_Helper::SetActive(NodeOf(_player), false);
    UT_Helper::SetActive(_stone, false);
    UT_Helper::SetActive(NodeOf(_hotel), false);
    playerBackArmature = ArmatureOf(_playerBackArmature);
    playerLeftArmature = ArmatureOf(_playerLeftArmature);
    playerRightArmature = ArmatureOf(_playerRightArmature);
    playerFrontArmature = ArmatureOf(_playerFrontArmature);
    ShowOnly(playerFrontArmature.Get());
    currentArmature = nullptr;
}

void VegasModeUI::ShowOnly(engine::ArmatureComponent* armature) {
    for (engine::GameObject* node : {_playerBackArmature, _playerLeftArmature, _playerRightArmature, _playerFrontArmature})
        UT_Helper::SetActive(node, armature && node == armature->gameObject());
}

void VegasModeUI::ShowNewStone(engine::Vector2 worldPos) { DoCreat(_stone, worldPos); }

void VegasModeUI::ShowNewGreenCell(engine::Vector2 worldPos) { DoCreat(_greenCell, worldPos); }

void VegasModeUI::DoCreat(const engine::GameObject* original, engine::Vector2 worldPos) {
    if (!original || !_generateCellPos) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(*original, _generateCellPos->gameObject(), false);
    copy->Rect().SetPosition(worldPos);
    // Init hid the template, so the copy is switched on here; it then starts at scale zero for the
    // tween to grow it.
    copy->SetActive(true);
    copy->Rect().SetLocalScale({0.0f, 0.0f});
    engine::Tweens::Scale(&copy->Rect(), engine::Vector2{1.0f, 1.0f}, kGrowSeconds);
}

void VegasModeUI::DoMove(std::vector<engine::Vector2> positions, std::function<void()> done, float stepTime) {
    if (!_player) return;
    // The walk dropped here never reaches its callback; only the new one's can run.
    StopCoroutine(kWalkRoutine);
    UT_Helper::SetActive(_playerFrontArmature, false);
    for (engine::Vector2& at : positions) at = transform().InverseTransformPoint(at);
    StartCoroutine(kWalkRoutine, StartMove(std::move(positions), std::move(done), stepTime));
}

// Takes its arguments by value because the coroutine outlives the call and still reads them after
// each wait.
engine::Coroutine VegasModeUI::StartMove(std::vector<engine::Vector2> positions, std::function<void()> done, float stepTime) {
    for (const engine::Vector2& step : positions) {
        if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::vegas_step);
        const engine::Vector2 from = _player->Position();
        const engine::Vector2 to = transform().TransformPoint(step);
        engine::Tweens::MoveIn(_player, &transform(), to, stepTime);
        DoMoveAnim(from, to);
        co_await engine::WaitForSeconds{stepTime};
    }
    co_await engine::WaitForEndOfFrame{};
    if (done) done();
    if (engine::ArmatureComponent* playing = currentArmature.Get()) {
        playing->Stop();
        UT_Helper::SetActive(playing->gameObject(), false);
    }
    // Comes after the hiding above, since a walk that ended downwards used this same front
    // armature.
    UT_Helper::SetActive(_playerFrontArmature, true);
}

void VegasModeUI::DoMoveAnim(engine::Vector2 from, engine::Vector2 to) {
    // A step to the spot where the player already stands keeps the armature as it is, though
    // StartMove still waits out its time.
    if (!_player || (to.x == _player->Position().x && to.y == _player->Position().y)) return;
    if (engine::ArmatureComponent* playing = currentArmature.Get()) {
        playing->Stop();
        UT_Helper::SetActive(playing->gameObject(), false);
    }
    const float threshold = data::RecordManager::Instance().CardSizeMode() ? kBigCardThreshold : kSmallCardThreshold;
    engine::ArmatureComponent* next = playerLeftArmature.Get();
    // Sideways travel is tested first, so it wins on a diagonal. On a big card, a step from x 2 to
    // x 1 covers 1.0, beyond 0.88, and turns left. Otherwise falling y faces front and rising y
    // shows the back; a step within the threshold both ways keeps the left armature chosen above.
    if (std::fabs(from.x - to.x) > threshold) next = from.x > to.x ? playerLeftArmature.Get() : playerRightArmature.Get();
    else if (std::fabs(from.y - to.y) > threshold) next = from.y > to.y ? playerFrontArmature.Get() : playerBackArmature.Get();
    currentArmature = next;
    if (!next) return;
    UT_Helper::SetActive(next->gameObject(), true);
    next->Play(kWalkAnimation, kWalkRepeats);
}

}  // namespace modes

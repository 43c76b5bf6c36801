/*
 * Runs the BINGO overlay from one call, PlayAnim, which restarts the node, starts sound and
 * armature, and leaves the rest to scheduled callbacks. The armature is bound beforehand from the
 * layout property; without it the overlay still plays its sound and reports its end, only with a
 * length of zero.
 */
#include "core/views/BingoAnim.h"

#include "engine/GameObject.h"
#include "engine/ui/PropertyReader.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/SysDefine.h"

namespace core {

void BingoAnim::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    if (p.Has("bingoNormal"))
        if (engine::GameObject* node = p.Node("bingoNormal")) bingoNormal = node->GetComponent<engine::ArmatureComponent>();
}

void BingoAnim::ShowSelf() { gameObject()->SetActive(true); }
void BingoAnim::HideSelf() { gameObject()->SetActive(false); }

void BingoAnim::SelectShowBingoType(int bingoType) {
    engine::GameObject* content = gameObject()->Find("Content");
    if (!content) return;
    auto show = [content](const char* name, bool shown) {
        if (engine::GameObject* marker = content->Find(name)) framework::UT_Helper::SetActive(marker, shown);
    };
    // Every call sets all three markers, so one left from an earlier bingo is switched off. A
    // first bingo (type 1) shows none.
    show("Bingo1", bingoType == 2);
    show("Bingo2", bingoType == 3);
    show("Bingo3", bingoType > 3);
}

void BingoAnim::PlayAnim(int bingoType, BingoAnimPlayMode playMode, std::function<void()> overAimEvent) {
    // Hiding first gives an overlay that is already visible a fresh activation.
    HideSelf();
    ShowSelf();
    engine::ArmatureComponent* armature = bingoNormal.Get();
    if (armature) armature->gameObject()->SetActive(true);
    _playMode = playMode;

    if (auto* sound = framework::SoundManager::Instance())
        sound->TryPlayEffect(framework::SysDefine::Audio_bingo + std::to_string(bingoType));
    float length = 0.0f;
    if (armature) {
        armature->Play(kAnimationName, 1);
        // Playing time shrinks as the time scale grows: a 2 s clip at scale 2 ends after 1 s. A
        // scale of zero or below is read as 1, which avoids dividing by zero.
        length = armature->Duration(kAnimationName) / (armature->TimeScale() > 0.0f ? armature->TimeScale() : 1.0f);
    }

    framework::SchudleManger* scheduler = framework::SchudleManger::Instance();
    // Without a scheduler neither the marker nor overAimEvent follows, so a caller cannot count on
    // the callback in that case.
    if (!scheduler) return;
    scheduler->Schudle(this, [this, bingoType] { SelectShowBingoType(bingoType); }, kMarkerDelay);
    scheduler->Schudle(this, [overAimEvent = std::move(overAimEvent)] {
        if (overAimEvent) overAimEvent();
    }, length);
    if (playMode == BingoAnimPlayMode::autoHide) scheduler->Schudle(this, [this] { CloseNormal(); }, length);
}

}  // namespace core

/*
 * Takes a diamond from a daubed cell into a column counter through a chain of timed steps.
 * OnGetOneDiam grows a copy on the cell and flies it to a slot, then OnGetNewDiamAnim shows the
 * first diamond or starts MergeDiamonds for the second. The count changes on arrival, not on
 * take-off, and overFly is handed along the chain to run after that change. Init must come first,
 * as it binds the widgets.
 */
#include "modes/diamondspark/DiamGrowInfo.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "framework/managers/Debuger.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"
#include "modes/frame/ModeHelpers.h"

namespace modes {

using framework::UT_Helper;

void DiamGrowInfo::Init() {
    FindObjs();
    for (engine::RectTransform* rect : {_lightUI, _diamIconBig, _diamIconSmall_1, _diamIconSmall_2, _megraParticl})
        UT_Helper::SetActive(NodeOf(rect), false);
    diamCount = 0;
    ShowCount();
}

void DiamGrowInfo::ShowCount() {
    if (_progessText) _progessText->SetText(std::to_string(diamCount) + "/" + std::to_string(kFull));
}

void DiamGrowInfo::OnGetOneDiam(engine::Vector2 position, std::function<void()> overFly) {
    // The caller still gets its callback when nothing can fly.
    if (diamCount >= kFull || !_diamIconSmall_1) {
        if (overFly) overFly();
        return;
    }
    engine::GameObject* source = _diamIconSmall_1->gameObject();
    engine::GameObject* copy = engine::GameObject::Instantiate(*source, source->Parent(), false);
    // The template doubles as the first slot and is hidden until a diamond is counted, so the copy
    // has to be switched on.
    copy->SetActive(true);
    engine::RectTransform& rect = copy->Rect();
    rect.SetPosition(position);
    // Read from the template, because the copy's own scale is zeroed next.
    const engine::Vector2 scale = source->Rect().LocalScale();
    rect.SetLocalScale({0.0f, 0.0f});
    engine::RectTransform* target = diamCount == 0 ? _diamIconSmall_1 : _diamIconSmall_2;
    // Held in the counter's frame: the card page may slide while the diamond grows.
    const engine::Vector2 to =
        transform().InverseTransformPoint(target ? target->Position() : source->Rect().Position());

    engine::Ref<DiamGrowInfo> self = this;
    engine::Ref<engine::GameObject> flying = copy;
    engine::Tweens::Scale(&rect, scale, kGrowSeconds).SetEase(engine::Ease::OutBack).OnComplete([self, flying, to, overFly] {
        engine::GameObject* diamond = flying.Get();
        DiamGrowInfo* frame = self.Get();
        // Both tweens finish long after this call, so the objects are looked up again; if either
        // is gone, the chain ends here.
        if (!diamond || !frame) return;
        if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::diamond_collect);
        const engine::RectTransform* own = &frame->transform();
        engine::Tweens::MoveIn(&diamond->Rect(), own, own->TransformPoint(to), kFlySeconds).OnComplete([self, flying, overFly] {
            engine::GameObject* arrived = flying.Get();
            if (arrived) framework::Debuger::Log("smallNew: " + arrived->Name() + "  Will Destroy");
            // The counter reacts before the flying copy is destroyed, so the first diamond does
            // not vanish for a moment.
            if (DiamGrowInfo* counter = self.Get()) counter->OnGetNewDiamAnim(overFly);
            if (arrived) engine::Object::Destroy(arrived);
        });
    });
}

void DiamGrowInfo::OnGetNewDiamAnim(std::function<void()> overFly) {
    if (diamCount == 0) {
        UT_Helper::SetActive(NodeOf(_diamIconSmall_1), true);
        diamCount = 1;
        ShowCount();
        if (overFly) overFly();
    } else if (diamCount == 1) {
        UT_Helper::SetActive(NodeOf(_megraParticl), true);
        StartCoroutine(MergeDiamonds(std::move(overFly)));
    }
}

engine::Coroutine DiamGrowInfo::MergeDiamonds(std::function<void()> overFly) {
    co_await engine::WaitForSeconds{kMergeSeconds};
    // Set before overFly runs: the card's callback looks for a count above 1 and would still find
    // 1 otherwise.
    diamCount = kFull;
    ShowCount();
    UT_Helper::SetActive(NodeOf(_diamIconBig), true);
    UT_Helper::SetActive(NodeOf(_lightUI), true);
    if (overFly) overFly();
}

}  // namespace modes

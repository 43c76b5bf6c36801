/*
 * Plays what happens on the model after a garment cell is daubed. OnCollectCellItem copies the
 * hidden picture, flies the copy to the place of its kind and hands over to WearGarment, which
 * dresses the model, lights the lamp, raises currentProgessIndex and fills the bar. The caller's
 * overAnim is carried through both tweens and runs when the bar has moved. Init has to come first,
 * as it binds the widgets and stores the card that supplies the sprites.
 */
#include "modes/hollywood/HollywoodModeUI.h"

#include <array>
#include <utility>

#include "engine/tween/Tweens.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"
#include "modes/hollywood/LC_CardHollywood.h"

namespace modes {

using framework::UT_Helper;

void HollywoodModeUI::Init(LC_CardHollywood* card) {
    // Fills the widget pointers, so it has to precede their use below: the lamp list copies them
    // and would hold nulls otherwise.
    FindObjs();
    lC_CardHollywood = card;
    playerItem.Bind(_playerItem);
    // WearGarment finds a lamp at kind - 1, so this list must follow ModeType and not the order of
    // the binder or of the card's DressType.
    togglesLight = {_hairToggle, _glassesToggle, _shortsToggle, _jacketToggle, _purseToggle, _shoesToggle};
    for (engine::Toggle* lamp : togglesLight)
        if (lamp) lamp->SetIsOnWithoutNotify(false);
    currentProgessIndex = 0;
    if (_text) _text->SetText("0/" + std::to_string(kGarments));
    if (_barFill) _barFill->SetFillAmount(0.0f);
    if (_dressItemImage) UT_Helper::SetActive(_dressItemImage->gameObject(), false);
}

HollywoodModeUI::ModeType HollywoodModeUI::GetModeType(const std::string& spritesName) {
    static const std::array<std::pair<const char*, ModeType>, 6> kinds{{{"Hair", ModeType::modelHair},
                                                                        {"Glasses", ModeType::modelGlasses},
                                                                        {"Shorts", ModeType::modelShorts},
                                                                        {"Jacket", ModeType::modelJacket},
                                                                        {"Purse", ModeType::modelPurse},
                                                                        {"Shoes", ModeType::modelShoes}}};
    // A substring search lets the look number pass: "Hair3" contains "Hair" and gives modelHair.
    for (const auto& [name, kind] : kinds)
        if (spritesName.find(name) != std::string::npos) return kind;
    return ModeType::None;
}

engine::Image* HollywoodModeUI::GetAimImage(ModeType modeType) const {
    switch (modeType) {
        case ModeType::modelHair: return playerItem.modelHair;
        case ModeType::modelGlasses: return playerItem.modelGlasses;
        case ModeType::modelShorts: return playerItem.modelShorts;
        case ModeType::modelJacket: return playerItem.modelJacket;
        case ModeType::modelPurse: return playerItem.modelPurse;
        case ModeType::modelShoes: return playerItem.modelShoes;
        case ModeType::None: break;
    }
    return nullptr;
}

void HollywoodModeUI::OnCollectCellItem(const std::string& typeName, engine::Vector2 cellWorldPos,
                                        std::function<void()> overAnim) {
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::hollywood_fly);
    LC_CardHollywood* card = lC_CardHollywood.Get();
    if (!_dressItemImage || !card) {
        framework::SomeExtend::MyInvoke(overAnim);
        return;
    }
    engine::GameObject* templ = _dressItemImage->gameObject();
    engine::GameObject* copy = engine::GameObject::Instantiate(*templ, templ->Parent(), false);
    if (auto* picture = copy->GetComponent<engine::Image>()) picture->SetSprite(card->GetCellDressImage(typeName));
    copy->Rect().SetPosition(cellWorldPos);
    copy->SetActive(true);

    const ModeType kind = GetModeType(typeName);
    engine::Image* aim = GetAimImage(kind);
    if (kind == ModeType::None || !aim) {
        framework::SomeExtend::MyInvoke(overAnim);
        return;
    }
    // The flight lasts 0.88 seconds, and the view or the copy may be destroyed meanwhile. The
    // references are therefore looked up again on landing; if the view is gone, nothing is worn
    // and overAnim does not run.
    engine::Ref<HollywoodModeUI> self = this;
    engine::Ref<engine::GameObject> flying = copy;
    engine::Tweens::MoveIn(&copy->Rect(), &transform(), aim->transform().Position(), kFlySeconds)
        .OnComplete([self, flying, typeName, kind, overAnim = std::move(overAnim)] {
            if (HollywoodModeUI* view = self.Get()) view->WearGarment(flying.Get(), typeName, kind, overAnim);
        });
}

void HollywoodModeUI::WearGarment(engine::GameObject* copy, const std::string& typeName, ModeType kind,
                                  std::function<void()> overAnim) {
    // The copy only turns invisible here, because the worn picture takes its place; its node lives
    // on until the bar has moved.
    if (copy)
        if (auto* picture = copy->GetComponent<engine::Image>()) picture->SetEnabled(false);
    if (engine::Image* aim = GetAimImage(kind)) {
        if (LC_CardHollywood* card = lC_CardHollywood.Get()) aim->SetSprite(card->GetPlayerImage(typeName));
        UT_Helper::SetActive(aim->gameObject(), true);
    }
    // modelJacket (4) gives lamp 3. None would give 0 - 1, which wraps to a huge unsigned value
    // and fails the size check.
    const size_t lamp = static_cast<size_t>(kind) - 1;
    if (lamp < togglesLight.size() && togglesLight[lamp]) togglesLight[lamp]->SetIsOnWithoutNotify(true);
    // Raised before the bar moves, so that a win check made from overAnim already counts this
    // garment.
    ++currentProgessIndex;
    if (_text) _text->SetText(std::to_string(currentProgessIndex) + "/" + std::to_string(kGarments));
    engine::Ref<engine::GameObject> flying = copy;
    auto done = [flying, overAnim = std::move(overAnim)] {
        framework::SomeExtend::MyInvoke(overAnim);
        if (engine::GameObject* node = flying.Get()) engine::Object::Destroy(node);
    };
    // Without a bar there is no tween to wait for, so the callback and the clean-up run at once.
    if (!_barFill) {
        done();
        return;
    }
    // The cast keeps the fraction: three garments fill the bar to 0.5, where integer division
    // would give 0 up to the sixth.
    engine::Tweens::FillAmount(_barFill, static_cast<float>(currentProgessIndex) / kGarments, kBarSeconds).OnComplete(std::move(done));
}

}  // namespace modes

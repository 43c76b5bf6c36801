/*
 * Runs the chest, key and letter animations of one card and reports their ends through callbacks.
 * Init must come first: it pairs the chests with key ids and fills the lists that GetKeyIcon and
 * ChestOf search. PlayOpenBox then serves one key per call, and calls may overlap; PlayBingo
 * closes the round by sending copies of the letters to their places. Nodes a pending animation
 * needs are held as engine::Ref and looked up again when it ends, as they may be gone by then.
 */
#include "modes/openchest/OpenChestModeUI.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/helpers/ArrayHelper.h"
#include "framework/managers/Debuger.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"
#include "modes/frame/ModeHelpers.h"

namespace modes {

using framework::UT_Helper;

namespace {
const engine::Color kMissingKeyRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void OpenChestModeUI::Init() {
    FindObjs();
    // Emptied first so that a repeated Init does not list the chests and keys twice.
    chestBoxes.clear();
    keyImages.clear();
    if (_box) {
        std::vector<engine::Vector2> places;
        engine::GameObject* box = _box->gameObject();
        for (size_t j = 0; j < box->ChildCount(); ++j) {
            engine::GameObject* chest = box->Child(j);
            places.push_back(chest->Rect().Position());
            ChestBox record;
            record.keyId = static_cast<int>(j) + 1;
            record.selfTf = chest;
            record.animator = chest->GetComponent<engine::Animator>();
            engine::GameObject* letter = chest->Find("Letter");
            record.letterImage = letter ? letter->GetComponent<engine::Image>() : nullptr;
            if (engine::Animator* animator = record.animator.Get()) animator->Play(kIdleState);
            chestBoxes.push_back(record);
        }
        // Only the positions are shuffled; child order and keyId stay. If the first entry is now
        // the third chest's old spot, key 1 still opens the first child, which stands where the
        // third stood.
        framework::ArrayHelper::UpSet(places);
        for (size_t j = 0; j < chestBoxes.size(); ++j)
            if (engine::GameObject* chest = chestBoxes[j].selfTf.Get()) chest->Rect().SetPosition(places[j]);
    }
    if (_keys) {
        engine::GameObject* keys = _keys->gameObject();
        for (size_t i = 0; i < keys->ChildCount(); ++i) {
            engine::GameObject* key = keys->Child(i);
            keyImages.push_back(key->GetComponent<engine::Image>());
            UT_Helper::SetActive(key, false);
        }
    }
}

engine::Image* OpenChestModeUI::GetKeyIcon(int keyId) const {
    const std::string name = "Key_" + std::to_string(keyId);
    for (const engine::Ref<engine::Image>& key : keyImages)
        if (engine::Image* image = key.Get(); image && image->gameObject()->Name() == name) return image;
    return nullptr;
}

OpenChestModeUI::ChestBox* OpenChestModeUI::ChestOf(int keyIdHelper) {
    for (ChestBox& chest : chestBoxes)
        if (chest.keyId == keyIdHelper) return &chest;
    return nullptr;
}

void OpenChestModeUI::PlayOpenBox(engine::Image* keyImage, int keyIdHelper, std::function<void()> overMoveEvent) {
    const ChestBox* chest = ChestOf(keyIdHelper);
    // A key without a chest ends here without calling overMoveEvent, so the card counts nothing
    // for it.
    if (!keyImage || !chest || !chest->selfTf) {
        framework::Debuger::LogError("OpenChest: no chest for key " + std::to_string(keyIdHelper));
        return;
    }
    engine::Ref<OpenChestModeUI> self = this;
    engine::Ref<engine::GameObject> key = keyImage->gameObject();
    // Copied out because chest points into chestBoxes, which a new Init clears while the key may
    // still be moving.
    const engine::Ref<engine::Animator> animator = chest->animator;
    engine::Tweens::MoveIn(&keyImage->gameObject()->Rect(), &transform(), chest->selfTf->Rect().Position(),
                           kKeyToChestSeconds)
        .OnComplete([self, key, animator, overMoveEvent] {
            OpenChestModeUI* view = self.Get();
            if (!view) return;
            UT_Helper::SetActive(key.Get(), false);
            if (engine::Animator* player = animator.Get()) player->Play(kOpenState);
            if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::open_chest);
            // The wait starts when the key arrives, so the event comes 0.88 + 1.5 = 2.38 s after
            // the move began.
            Later(view, overMoveEvent, kOpenSeconds);
        });
}

void OpenChestModeUI::PlayBingo(std::function<void()> overAimEvent) {
    if (!_itemMoveParent) return;
    engine::GameObject* parent = _itemMoveParent->gameObject();
    // The places are the children laid out with the view; the flying copies join them later.
    std::vector<engine::RectTransform*> places;
    for (size_t i = 0; i < parent->ChildCount(); ++i) places.push_back(&parent->Child(i)->Rect());
    for (size_t i = 0; i < places.size(); ++i) {
        const int keyId = static_cast<int>(i) + 1;
        const ChestBox* chest = ChestOf(keyId);
        engine::Image* letter = chest ? chest->letterImage.Get() : nullptr;
        if (!letter || !chest->selfTf) {
            framework::Debuger::Log("FindFaild: " + std::to_string(keyId), kMissingKeyRed);
            return;
        }
        // The copy hangs under another parent, so it is put explicitly where the original letter
        // was seen.
        const engine::Vector2 from = letter->gameObject()->Rect().Position();
        engine::GameObject* copy = engine::GameObject::Instantiate(*letter->gameObject(), parent, false);
        // The original letter is a child of the chest and disappears with it, leaving only the
        // copy in view.
        UT_Helper::SetActive(chest->selfTf.Get(), false);
        copy->Rect().SetPosition(from);
        copy->SetActive(true);
        // The stagger lengthens each tween instead of delaying its start: the letters leave
        // together and land after 0.88, 1.13, 1.38, 1.63 and 1.88 s, the last just before the
        // banner at 2 s.
        const float stagger = kLetterStagger * static_cast<float>(i);
        engine::Tweens::MoveIn(&copy->Rect(), &transform(), places[i]->Position(), kLetterMoveSeconds + stagger);
        engine::Tweens::Size(&copy->Rect(), places[i]->Size(), kLetterSizeSeconds + stagger).SetEase(engine::Ease::OutBounce);
    }
    Later(this, std::move(overAimEvent), kBannerDelay);
}

}  // namespace modes

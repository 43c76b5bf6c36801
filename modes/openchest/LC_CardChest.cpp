/*
 * Turns daubs on the card into opened chests and, at the fifth, into the win. A daubed key cell
 * passes through DoShowKeyIcon to the view's PlayOpenBox, whose callback returns to CheckBingo to
 * count the chest in letterId. InitFreshWithData has to run first, since it finds the view and
 * fills the position-to-key map these steps rely on. Pending animations hold engine::Ref handles
 * and check them before touching the card or the view.
 */
#include "modes/openchest/LC_CardChest.h"

#include "engine/tween/Tweens.h"
#include "framework/managers/Debuger.h"
#include "framework/panels/UT_Helper.h"

namespace modes {

void LC_CardChest::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreOpenChest = TakeRules<GameCoreOpenChest>();
    letterId = 0;
    dictCellPos_KeyId.clear();
    openChestModeUI = FindView<OpenChestModeUI>(kViewName);
    if (OpenChestModeUI* view = openChestModeUI.Get()) view->Init();
    // Without rules the key map stays empty, so daubed cells still vanish but no key appears.
    auto rules = gameCoreOpenChest.lock();
    if (!rules) return;
    const std::vector<int> keys = rules->GetKeyPos(cardIndex);
    for (size_t i = 0; i < keys.size() && i < rules->keysId.size(); ++i) dictCellPos_KeyId[keys[i]] = rules->keysId[i];
}

void LC_CardChest::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    if (!lC_Cell) return;
    HideCell(lC_Cell);
    // The cell's place among its siblings serves as its card position, so the cells must stay in
    // position order under their parent.
    const int position = lC_Cell->gameObject()->SiblingIndex();
    auto key = dictCellPos_KeyId.find(position);
    if (key == dictCellPos_KeyId.end()) return;
    DoShowKeyIcon(lC_Cell->transform().Position(), key->second);
}

void LC_CardChest::DoShowKeyIcon(engine::Vector2 worldPos, int keyId) {
    const core::GameCore* rules = core::GameCore::Instance().get();
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    OpenChestModeUI* view = openChestModeUI.Get();
    engine::Image* key = view ? view->GetKeyIcon(keyId) : nullptr;
    if (!key) {
        engine::Log::Error(gameObject()->Name() + ": no key image \"Key_" + std::to_string(keyId) + "\"");
        return;
    }
    engine::RectTransform* rect = &key->gameObject()->Rect();
    // Placed and shrunk to zero before it is activated, so the key grows out of the cell instead
    // of flashing at full size.
    rect->SetPosition(worldPos);
    rect->SetLocalScale({0.0f, 0.0f});
    key->gameObject()->SetActive(true);
    engine::Ref<LC_CardChest> self = this;
    engine::Ref<engine::Image> keyRef = key;
    engine::Sequence show = engine::Tweens::NewSequence(this);
    show.Append(engine::Tweens::Scale(rect, 1.0f, kKeyShowSeconds).SetEase(engine::Ease::OutBounce))
        .OnComplete([self, keyRef, keyId] {
            LC_CardChest* card = self.Get();
            OpenChestModeUI* ui = card ? card->openChestModeUI.Get() : nullptr;
            if (!ui) return;
            ui->PlayOpenBox(keyRef.Get(), keyId, [self] {
                if (LC_CardChest* owner = self.Get()) owner->CheckBingo(false);
            });
        });
}

void LC_CardChest::CheckBingo(bool forceBingo) {
    core::GameCore* rules = core::GameCore::Instance().get();
    // Several keys can be under way at once, so a chest may report after the card has already won;
    // it is then dropped uncounted.
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    if (!forceBingo) ++letterId;
    const bool win = forceBingo || letterId > kLastLetter;
    framework::Debuger::Log("CheckBingo: letterId " + std::to_string(letterId) + " isForce: " + (forceBingo ? "True" : "False"),
                            engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    if (!win) return;
    rules->CheckHitBingoLimit(cardIndex, true, true);
    SetLockBingoLimit(true);
    OpenChestModeUI* view = openChestModeUI.Get();
    // A forced bingo leaves the chests as they are, and without a view no letters can fly, so the
    // banner comes directly.
    if (forceBingo || !view) {
        PlayBingoAnim(1, core::BingoAnim::BingoAnimPlayMode::justStop);
        return;
    }
    engine::Ref<LC_CardChest> self = this;
    view->PlayBingo([self] {
        if (LC_CardChest* card = self.Get()) card->PlayBingoAnim(1, core::BingoAnim::BingoAnimPlayMode::justStop);
    });
}

}  // namespace modes

/*
 * Runs one West Cowboy card. Daubing a hidden target puts a lasso into clickRightCellCreatLasso;
 * LoopDoLifeCheck takes them out one at a time and has the rig catch a non-target cell from
 * lassoStates. When a throw ends, OnThrowEnd raises the counter and CheckBingo wins the card at
 * five. The counter lives in the rules while they exist and in localCounter_ otherwise. Note the
 * different keys: showlassoBackId holds cell numbers, lassoStates holds board positions.
 */
#include "modes/westcowboy/LC_CardCowBoy.h"

#include <algorithm>

#include "core/views/LC_Cell.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/helpers/ArrayHelper.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"
#include "framework/startup/AppConst.h"
#include "modes/frame/ModeHelpers.h"

namespace modes {

using framework::UT_Helper;

namespace {
// The node `name` below the card's bottom strip (a direct child first: the rig has a "LassoFace"
// of its own), or null with an error line.
engine::GameObject* NodeUnder(engine::GameObject* bottom, const std::string& name) {
    engine::GameObject* node = bottom ? bottom->Find(name) : nullptr;
    if (!node && bottom) node = bottom->FindDescendant(name);
    if (!node && bottom) engine::Log::Error(bottom->Path() + ": no \"" + name + "\" on the West Cowboy card");
    return node;
}
template <typename T>
T* ComponentUnder(engine::GameObject* bottom, const std::string& name) {
    engine::GameObject* node = NodeUnder(bottom, name);
    return node ? node->GetComponent<T>() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- filling

void LC_CardCowBoy::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreCowBoy = TakeRules<GameCoreWestCowboy>();
    // Rules and nodes must be in place before CreatData, which reads the targets from the former
    // and hides some of the latter.
    BindNodes();
    if (CowBoyLassoaInfo* rig = cowBoyLassoaInfo.Get()) {
        // The rig records its start pose here, before any throw has moved it.
        rig->Init();
        UT_Helper::SetActive(rig->gameObject(), false);
    }
    CreatData();
}

void LC_CardCowBoy::BindNodes() {
    engine::GameObject* bottom = cardBottom() ? cardBottom()->gameObject() : nullptr;
    // One line covers the missing strip; the lookups below then return null without logging again.
    if (!bottom) engine::Log::Error(gameObject()->Name() + ": no \"CardBottom\" on the West Cowboy card");
    cowboyArmature = ComponentUnder<engine::ArmatureComponent>(bottom, "CowBoy");
    cowBoyLassoaInfo = FindView<CowBoyLassoaInfo>(kRigName);
    lassoFaceImage = ComponentUnder<engine::Image>(bottom, "LassoFace");
    lassoBackImage = ComponentUnder<engine::Image>(bottom, "LassoBack");
    getLassnPropgessText = ComponentUnder<engine::Text>(bottom, "BingoProgess");
    lassoBackPos = NodeUnder(bottom, "LassoBackPos");
}

void LC_CardCowBoy::CreatData() {
    isBingoForTips = false;
    if (engine::Image* face = lassoFaceImage.Get()) UT_Helper::SetActive(face->gameObject(), false);
    if (engine::Image* back = lassoBackImage.Get()) UT_Helper::SetActive(back->gameObject(), false);
    UT_Helper::SetActive(lassoBackPos.Get(), true);
    ShowProgess();
    showlassoBackId.clear();
    lassoStates.clear();
    clickRightCellCreatLasso.clear();
    // This lock keeps the rules alive through the loop, and with them the list that targets refers
    // to.
    auto rules = gameCoreCowBoy.lock();
    const std::vector<int> none;
    const std::vector<int>& targets = rules ? rules->TargetsOf(cardIndex) : none;
    for (int pos = 0; pos < static_cast<int>(CellCount()); ++pos) {
        core::LC_Cell* view = CellViewAtPos(pos);
        const core::Cell* cell = CellAtPos(pos);
        if (!view || !cell) continue;
        // A cell goes into just one of the lists. On a full board five targets leave 20 positions
        // for the cowboy to catch.
        if (std::find(targets.begin(), targets.end(), pos) != targets.end()) {
            showlassoBackId.push_back(cell->CellId);
            TintTarget(view);
        } else {
            lassoStates.push_back(pos);
        }
    }
    // The shuffle makes the order of catches random, since GetLassoAimCell searches from the
    // front.
    framework::ArrayHelper::UpSet(lassoStates);
}

void LC_CardCowBoy::TintTarget(core::LC_Cell* cell) {
    // Developer runs show where the targets are; players find them by daubing.
    if (!framework::AppConst::DeveloperTools() || !cell->CellBG) return;
    UT_Helper::SetActive(cell->CellBG->gameObject(), true);
    cell->CellBG->SetEnabled(true);
    if (const engine::Image* back = lassoBackImage.Get()) cell->CellBG->SetSprite(back->Sprite());
    cell->CellBG->SetColor({1.0f, 1.0f, 1.0f, kDeveloperTargetAlpha});
}

// ---------------------------------------------------------------- start

void LC_CardCowBoy::FirstFrameStep() {
    ModeCard::FirstFrameStep();
    ShowCowboy(kIdlePlays);
    StartCoroutine("PlayRope", [this]() -> engine::Coroutine { return RopeSoundLoop(); });
}

engine::Coroutine LC_CardCowBoy::RopeSoundLoop() {
    co_await engine::WaitForSeconds{kRopeFirstDelay};
    while (true) {
        PlayRope();
        co_await engine::WaitForSeconds{kRopeRepeatSeconds};
    }
}

void LC_CardCowBoy::PlayRope() { PlaySound(framework::SoundType::cowboy_rope); }

void LC_CardCowBoy::ShowCowboy(int plays) {
    engine::ArmatureComponent* cowboy = cowboyArmature.Get();
    if (!cowboy) return;
    // A throw hides the cowboy while the rig is visible, so he has to be switched on again before
    // he plays.
    UT_Helper::SetActive(cowboy->gameObject(), true);
    cowboy->SetTimeScale(kCowboyTimeScale);
    cowboy->Play(kIdleAnimation, plays);
}

// ---------------------------------------------------------------- counter

int& LC_CardCowBoy::Counter() {
    // Returns a reference into the rules' map so that ++Counter() writes through; a card without
    // an entry gets one that starts at 0.
    if (auto rules = gameCoreCowBoy.lock()) return rules->dictCardWithLassoCounter[cardIndex];
    return localCounter_;
}

int LC_CardCowBoy::LassoCounter() const {
    auto rules = gameCoreCowBoy.lock();
    if (!rules) return localCounter_;
    // Looks the entry up with find, so that merely reading the count does not add one.
    const auto it = rules->dictCardWithLassoCounter.find(cardIndex);
    return it == rules->dictCardWithLassoCounter.end() ? 0 : it->second;
}

void LC_CardCowBoy::ShowProgess() {
    if (engine::Text* text = getLassnPropgessText.Get())
        text->SetText(std::to_string(LassoCounter()) + "/" + std::to_string(GameCoreWestCowboy::kTargets));
}

// ---------------------------------------------------------------- daubs

void LC_CardCowBoy::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) {
    HideCell(lC_Cell);
    if (!lC_Cell || !cellMatch || LassoCounter() >= GameCoreWestCowboy::kTargets) return;
    const auto target = std::find(showlassoBackId.begin(), showlassoBackId.end(), cellMatch->CellId);
    // The ban marks a target as spent, so daubing it again cannot queue a second lasso.
    if (target == showlassoBackId.end() || cellMatch->banSelectInMode) return;
    cellMatch->banSelectInMode = true;
    engine::Image* back = lassoBackImage.Get();
    engine::GameObject* holder = lassoBackPos.Get();
    if (back && holder) {
        engine::GameObject* lasso = engine::GameObject::Instantiate(*back->gameObject(), holder, false);
        // The copy is parented to the holder but placed on the daubed cell. ReturnLasso later
        // brings it back by moving its local position to zero.
        lasso->Rect().SetPosition(lC_Cell->transform().Position());
        lasso->SetActive(true);
        lasso->Rect().SetLocalScale({0.0f, 0.0f});
        engine::Tweens::Scale(&lasso->Rect(), 1.0f, kLassoGrowSeconds).SetEase(engine::Ease::OutBack);
        clickRightCellCreatLasso.emplace_back(lasso);
    }
    // Erasing by this iterator is valid because nothing since the search has changed the list.
    showlassoBackId.erase(target);
}

// ---------------------------------------------------------------- the cowboy's routine

engine::Coroutine LC_CardCowBoy::LoopDoLifeCheck() {
    while (true) {
        while (clickRightCellCreatLasso.empty()) {
            co_await engine::WaitForSeconds{kQueuePollSeconds};
            // The limit is tested only while the queue is empty, so lassos already queued are
            // still thrown before the routine ends.
            const core::GameCore* rules = core::GameCore::Instance().get();
            if (!rules || rules->IsHitBingoCardLimit(cardIndex)) co_return;
        }
        engine::Ref<engine::GameObject> lasso = clickRightCellCreatLasso.front();
        clickRightCellCreatLasso.pop_front();
        CowBoyLassoaInfo* rig = cowBoyLassoaInfo.Get();
        // Rig and cowboy take turns on screen; the rig goes off before he catches the returning
        // lasso.
        if (rig) UT_Helper::SetActive(rig->gameObject(), false);
        ShowCowboy(kCatchPlays);
        PlaySound(framework::SoundType::cowboy_catch);
        ReturnLasso(lasso.Get());
        co_await engine::WaitForSeconds{kBeforeThrowWait};

        if (engine::ArmatureComponent* cowboy = cowboyArmature.Get()) cowboy->Stop();
        float wait = kNoThrowWait;
        // Fetched again because the rig may have been destroyed during the wait.
        rig = cowBoyLassoaInfo.Get();
        core::LC_Cell* aim = lassoStates.empty() ? nullptr : GetLassoAimCell();
        if (aim && rig) {
            // Back to the start pose before it is shown, so the throw does not begin from the last
            // one's end.
            rig->ResetInfo();
            UT_Helper::SetActive(rig->gameObject(), true);
            if (engine::ArmatureComponent* cowboy = cowboyArmature.Get()) UT_Helper::SetActive(cowboy->gameObject(), false);
            engine::Ref<core::LC_Cell> caught = aim;
            engine::Ref<LC_CardCowBoy> self = this;
            // DoAnim returns at once with the 2.0 s to wait. In that time the award comes at the
            // catch, 0.8 s in, and OnThrowEnd at 1.6 s once the rope is back at its resting point.
            wait = rig->DoAnim(
                aim->gameObject(),
                [caught] {
                    if (core::LC_Cell* cell = caught.Get()) cell->JustGetCellAward();
                },
                [self] {
                    if (LC_CardCowBoy* card = self.Get()) card->OnThrowEnd();
                });
        }
        co_await engine::WaitForSeconds{wait};

        if (CowBoyLassoaInfo* shown = cowBoyLassoaInfo.Get()) {
            UT_Helper::SetActive(shown->gameObject(), false);
            shown->ResetInfo();
        }
        ShowCowboy(kIdlePlays);
    }
}

void LC_CardCowBoy::ReturnLasso(engine::GameObject* lasso) {
    if (!lasso) return;
    // The lasso may be destroyed elsewhere before the delayed move ends, so the callback asks the
    // Ref first.
    engine::Ref<engine::GameObject> held = lasso;
    engine::Tweens::MoveLocal(&lasso->Rect(), {0.0f, 0.0f}, kLassoReturnSeconds)
        .SetDelay(kLassoReturnDelay)
        .OnComplete([held] {
            if (engine::GameObject* node = held.Get()) engine::Object::Destroy(node);
        });
}

// Counts before it checks: the fifth throw turns 4 into 5, shows "5/5" and then meets the limit in
// CheckBingo.
void LC_CardCowBoy::OnThrowEnd() {
    ++Counter();
    ShowProgess();
    CheckBingo(false);
}

// Prefers a position whose cell and number are both still visible, and removes it from the list so
// that it is not caught twice. Hidden ones are passed over but stay in the list for the fallback
// below.
core::LC_Cell* LC_CardCowBoy::GetLassoAimCell() {
    for (auto it = lassoStates.begin(); it != lassoStates.end(); ++it) {
        core::LC_Cell* cell = CellViewAtPos(*it);
        if (!cell || !cell->gameObject()->ActiveSelf()) continue;
        if (!cell->m_numberText || !cell->m_numberText->gameObject()->ActiveSelf()) continue;
        lassoStates.erase(it);
        return cell;
    }
    if (lassoStates.empty()) return nullptr;
    // Every cell left was daubed by hand: one of them is shown again and caught once more.
    const int pos = lassoStates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lassoStates.size())))];
    core::LC_Cell* cell = CellViewAtPos(pos);
    if (!cell) return nullptr;
    if (cell->m_numberText) UT_Helper::SetActive(cell->m_numberText->gameObject(), true);
    // Shown again because the throw needs a visible node to carry. This position is not erased, so
    // a later fallback may draw it again.
    UT_Helper::SetActive(cell->gameObject(), true);
    return cell;
}

// ---------------------------------------------------------------- the end

void LC_CardCowBoy::CheckBingo(bool forceBingo) {
    const core::GameCore* rules = core::GameCore::Instance().get();
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    // An unforced check passes only at five throws, so 4 of 5 returns here; a forced one ignores
    // the count.
    if (!forceBingo && LassoCounter() < GameCoreWestCowboy::kTargets) return;
    isBingoForTips = true;
    WinCard();
}

// ---------------------------------------------------------------- a pushed lasso

void LC_CardCowBoy::CowBoyPushOneLasso(core::LC_Cell*, core::Cell*) {
    if (lassoStates.empty()) {
        engine::Log::Info("没有合适的...");
        return;
    }
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lassoStates.size())));
    const int pos = lassoStates[pick];
    // Removed at launch, so neither another push nor the cowboy can pick this position while the
    // lasso is in the air.
    lassoStates.erase(lassoStates.begin() + static_cast<std::ptrdiff_t>(pick));
    // The count rises at launch, but the text and the win check wait for the landing. With two in
    // flight, the first to land already shows both.
    ++Counter();
    engine::Image* face = lassoFaceImage.Get();
    engine::GameObject* holder = lassoBackPos.Get();
    core::LC_Cell* cell = CellViewAtPos(pos);
    if (!face || !holder || !cell) return;
    engine::GameObject* lasso = engine::GameObject::Instantiate(*face->gameObject(), holder, false);
    lasso->Rect().SetPosition(holder->Rect().Position());
    lasso->SetActive(true);
    lasso->Rect().SetLocalScale({0.0f, 0.0f});
    engine::Tweens::Scale(&lasso->Rect(), 1.0f, kPushGrowSeconds);
    // The card and the cell may be gone when the flight ends; without the card nothing is done,
    // without the cell only its award is left out.
    engine::Ref<LC_CardCowBoy> self = this;
    engine::Ref<core::LC_Cell> aim = cell;
    engine::Tweens::MoveIn(&lasso->Rect(), &transform(), cell->transform().Position(), kPushFlySeconds).OnComplete([self, aim] {
        LC_CardCowBoy* card = self.Get();
        if (!card) return;
        card->ShowProgess();
        if (core::LC_Cell* target = aim.Get()) target->JustGetCellAward();
        card->CheckBingo(false);
    });
}

}  // namespace modes

/*
 * Turns dot taps and swipes into page changes of the play screen. Init finds the swipe reader,
 * hides the selector for rounds of fewer than three cards, and otherwise picks the dot group and
 * shows the first page. Both inputs end in OnPageClick, which moves the zero-based lastShowPage
 * and hands the one-based number to the GamePanel. The flag thisRoundActive records whether the
 * selector is used this round, so a later change of card size does not bring back one that Init
 * ruled out.
 */
#include "screens/play/SelectPageShow.h"

#include <nlohmann/json.hpp>

#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/managers/Debuger.h"
#include "framework/sound/SoundManager.h"
#include "screens/play/GamePanel.h"
#include "screens/play/SwinpCard.h"

namespace screens {

namespace {
// What SelectPageShow keeps for the life of the engine.
struct SelectPageShowState {
    bool thisRoundActive = false;
};
SelectPageShowState& KeptSelectPageShow() { return engine::Engine::Local<SelectPageShowState>(); }
}  // namespace

bool& SelectPageShow::thisRoundActive() { return KeptSelectPageShow().thisRoundActive; }

void SelectPageShow::ApplyProperties(const nlohmann::json& properties) {
    // Only the path is stored here; the node is looked up in Init.
    if (auto it = properties.find("swinpCard"); it != properties.end() && it->is_string()) swinpCardPath_ = *it;
}

void SelectPageShow::Init(int playCardsAmount, GamePanel* panel) {
    FindObjs();
    thisRoundActive() = true;
    if (!swinpCard && !swinpCardPath_.empty()) {
        // The reader sits beside the selector ("../CardArea") or below it.
        const bool sibling = swinpCardPath_.rfind("../", 0) == 0;
        // Find searches downwards, so a path starting with "../" is resolved from the parent with
        // those three characters cut off: "../CardArea" becomes "CardArea".
        engine::GameObject* from = sibling ? gameObject()->Parent() : gameObject();
        engine::GameObject* node = from ? from->Find(sibling ? swinpCardPath_.substr(3) : swinpCardPath_) : nullptr;
        if (node) swinpCard = node->GetComponent<SwinpCard>();
        if (!swinpCard) engine::Log::Warning("SelectPageShow: no SwinpCard at " + swinpCardPath_);
    }
    SwinpCard* swipe = swinpCard.Get();
    // One or two cards need no paging: the swipe reader is told there is a single page, and the
    // dots and gamePanel are left untouched.
    if (playCardsAmount < 3) {
        gameObject()->SetActive(false);
        thisRoundActive() = false;
        if (swipe) swipe->Init(this, 1);
        return;
    }
    // This is the last page's zero-based index, not a count: 4 cards give 1, so two pages, and 5
    // or more give 2, so three pages. The swipe reader is given the count, hence the + 1 below.
    currPageMax = playCardsAmount <= 4 ? 1 : 2;
    if (swipe) swipe->Init(this, currPageMax + 1);
    gamePanel = panel;
    if (_fourCards) _fourCards->SetActive(currPageMax == 1);
    if (_sixCards) _sixCards->SetActive(currPageMax == 2);
    toggles.clear();
    engine::GameObject* group = currPageMax == 1 ? _fourCards : _sixCards;
    if (group)
        for (engine::Toggle* dot : group->GetComponentsInChildren<engine::Toggle>(true)) toggles.push_back(dot);
    // The first dot is set without notifying, and before the listeners are added, so the set-up
    // does not count as a tap.
    for (size_t k = 0; k < toggles.size(); ++k) toggles[k]->SetIsOnWithoutNotify(k == 0);
    ListenToDots(true);
    lastShowPage = 0;
    SwitchPage(1);
}

// Removal works with a newly built delegate because it is bound to the same object and method as
// the one that was added.
void SelectPageShow::ListenToDots(bool listen) {
    const auto listener = engine::Delegate<void(bool)>::Bind(this, &SelectPageShow::OnDotChanged);
    for (const auto& dot : toggles)
        if (engine::Toggle* t = dot.Get()) {
            if (listen) t->onValueChanged.Add(listener);
            else t->onValueChanged.Remove(listener);
        }
}

// A change of dot also reports the one going off, which is ignored so that a tap does not turn two
// pages. The dots already show the tap, so they are not updated again.
void SelectPageShow::OnDotChanged(bool isOn) {
    if (isOn) OnPageClick(1, false);
}

void SelectPageShow::SwitchPage(int page) {
    if (GamePanel* panel = gamePanel.Get()) panel->OnSwitchNextCardPage(page);
}

void SelectPageShow::OnPageClick(int dir, bool updateToggle) {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    const int next = lastShowPage + dir;
    // A step past either end goes to the first page. With currPageMax 2, a step of 1 from page 2
    // gives 3 and so returns to 0.
    if (next > currPageMax || next < 0) {
        lastShowPage = 0;
        SwitchPage(1);
    } else {
        lastShowPage = next;
        SwitchPage(next + 1);
    }
    if (!updateToggle) return;
    // The listeners come off while the dots are set, since SetIsOn notifies and OnDotChanged would
    // step one page further.
    ListenToDots(false);
    for (size_t k = 0; k < toggles.size(); ++k)
        if (engine::Toggle* t = toggles[k].Get()) t->SetIsOn(static_cast<int>(k) == lastShowPage);
    ListenToDots(true);
}

// Swipes do not wrap as taps do: one that would leave the range is dropped here, before any click
// sound. A swipe moves no dot by itself, so OnPageClick is asked to update them.
void SelectPageShow::ReceiveFromSwinp(int dir) {
    const int next = lastShowPage + dir;
    framework::Debuger::Log("OnPageClick:  dir: " + std::to_string(dir) + "  nextPageIdx " + std::to_string(next) +
                            " currPageMax: " + std::to_string(currPageMax));
    if (next >= 0 && next <= currPageMax) OnPageClick(dir, true);
}

// The selector is visible only in the mode where CardSizeMode is true, and stays hidden in a round
// with too few cards.
void SelectPageShow::RefenFromCardSizeMode() {
    if (thisRoundActive()) gameObject()->SetActive(data::RecordManager::Instance().CardSizeMode());
}

}  // namespace screens

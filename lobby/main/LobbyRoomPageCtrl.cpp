/*
 * Turns pages by sliding one strip: page p is in view when the strip sits at -pagedis * p.
 * CreatPage has to run first, because it fills pages, on which PageCount and the range checks
 * rest. Arrow taps and swipes both end in ShowPage, which stores the new index, blocks swipes
 * through canChangePage and the arrows through RefrenArrowBtnInfo, and frees both when the slide
 * completes. The current page is kept in the preference store and not in a field.
 */
#include "lobby/main/LobbyRoomPageCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/panels/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "lobby/main/StageCardItem.h"

namespace lobby {

namespace {
const char* const kPageKey = "currentPageIndexkey";
}

int LobbyRoomPageCtrl::currentPageIndex() { return engine::PlayerPrefs::GetInt(kPageKey, 0); }

void LobbyRoomPageCtrl::SetCurrentPageIndex(int page) {
    engine::PlayerPrefs::SetInt(kPageKey, page);
    engine::PlayerPrefs::Save();
}

void LobbyRoomPageCtrl::CreatPage(int pageAmount) {
    pages.clear();
    engine::GameObject* strip = _content ? _content->gameObject() : nullptr;
    // Without a strip or a first page to copy, pages stays empty and ShowPage then refuses every
    // index.
    if (!strip || strip->ChildCount() == 0) return;
    engine::GameObject* first = strip->Child(0);
    pages.push_back(engine::MakeRef(first));
    for (int i = 1; i < pageAmount; ++i) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*first, strip, false);
        copy->SetName(first->Name() + std::to_string(i));
        // Copies keep the first page's height and step sideways by pagedis: page 2 lies at 2668.
        copy->Rect().SetAnchoredPosition({pagedis * static_cast<float>(i), first->Rect().AnchoredPosition().y});
        pages.push_back(engine::MakeRef(copy));
    }
    canChangePage = false;
    // A smaller stage table than the one the page was stored under: the last page that exists.
    const int stored = currentPageIndex();
    // The first page was pushed above, so the upper bound is at least 0, as std::clamp needs. With
    // 3 pages a stored 4 becomes 2, and the corrected value is written back.
    const int page = std::clamp(stored, 0, PageCount() - 1);
    if (page != stored) SetCurrentPageIndex(page);
    _content->SetAnchoredPosition({-pagedis * static_cast<float>(page), _content->AnchoredPosition().y});
    RefrenArrowBtnInfo(false);
    canChangePage = true;
}

std::vector<StageCardItem*> LobbyRoomPageCtrl::GetAllStageCardItem() {
    std::vector<StageCardItem*> cards;
    for (const auto& ref : pages) {
        engine::GameObject* page = ref.Get();
        if (!page) continue;
        for (size_t i = 0; i < page->ChildCount(); ++i) {
            engine::GameObject* child = page->Child(i);
            // Inactive children are passed over. Since the cards found are hidden below, a second
            // call returns none of them until something shows them again.
            if (!child->ActiveSelf()) continue;
            if (auto* card = child->GetComponent<StageCardItem>()) cards.push_back(card);
        }
    }
    for (StageCardItem* card : cards) card->gameObject()->SetActive(false);
    return cards;
}

void LobbyRoomPageCtrl::ShowPage(int page) {
    // Callers pass the neighbouring index unchecked: a swipe back on page 0 asks for -1 and ends
    // here.
    if (page < 0 || page > PageCount() - 1 || !_content) return;
    canChangePage = false;
    // Stored before the slide, so the arrow refresh at its end already reads the new page, and a
    // lobby closed in mid-slide reopens on the target page.
    SetCurrentPageIndex(page);
    RefrenArrowBtnInfo(true);
    engine::Tweens::MoveAnchoredX(_content, -pagedis * static_cast<float>(page), kPageSeconds)
        .OnComplete([self = engine::MakeRef(this)] {
            // The pager can be destroyed before the slide ends, hence the check of the reference.
            if (LobbyRoomPageCtrl* pager = self.Get()) {
                pager->RefrenArrowBtnInfo(false);
                pager->canChangePage = true;
            }
        });
}

// Reads the stored page, so it must follow SetCurrentPageIndex. With 3 pages the left arrow is off
// on page 0 and the right one on page 2; forceBan turns both off.
void LobbyRoomPageCtrl::RefrenArrowBtnInfo(bool forceBan) {
    const int page = currentPageIndex();
    if (_leftBtn) _leftBtn->SetInteractable(!forceBan && page != 0);
    if (_rightBtn) _rightBtn->SetInteractable(!forceBan && page < PageCount() - 1);
}

void LobbyRoomPageCtrl::OnLeftBtnClick() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    ShowPage(currentPageIndex() - 1);
}

void LobbyRoomPageCtrl::OnRightBtnClick() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    ShowPage(currentPageIndex() + 1);
}

void LobbyRoomPageCtrl::Update() { ReadSwipe(); }

float LobbyRoomPageCtrl::ScreenWidth() {
    engine::GameObject* root = framework::UIManager::UIRoot();
    return root ? root->Rect().Size().x : 1334.0f;
}

void LobbyRoomPageCtrl::ReadSwipe() {
    engine::GameObject* root = framework::UIManager::UIRoot();
    // The lobby itself accounts for one child of the root, so a second child means that something
    // else is open.
    if (!canChangePage || (root && root->ChildCount() > 1)) return;
    opretionRate += engine::Time::DeltaTime();
    // The timer restarts at a release, so a new press within the next 0.5 s is not taken as the
    // start of a swipe.
    if (opretionRate < kSwipeGateSeconds && !_isWaitPreeUp) return;
    if (engine::Input::PointerPressedThisFrame()) {
        _isWaitPreeUp = true;
        const engine::Vector2 at = engine::Input::PointerPosition();
        _preeDowPos = {at.x, at.y};
    }
    if (_isWaitPreeUp && engine::Input::PointerReleasedThisFrame()) {
        _isWaitPreeUp = false;
        opretionRate = 0;
        const float dx = engine::Input::PointerPosition().x - _preeDowPos.x;
        // Whole-number division: a width of 1334 gives 133, so a drag of 133 does nothing and one
        // of 134 turns the page.
        const int threshold = static_cast<int>(ScreenWidth()) / 10;
        // A drag to the left gives a negative dx and brings the next page; ShowPage drops the
        // request at either end.
        if (std::fabs(dx) > static_cast<float>(threshold)) ShowPage(dx < 0 ? currentPageIndex() + 1 : currentPageIndex() - 1);
    }
}

}  // namespace lobby

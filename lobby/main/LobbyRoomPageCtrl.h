#pragma once
// The lobby's stage pager: pages of eight stage cards, 1334 units wide, side by side in the
// content strip. Page 0 is the layout's own page; CreatPage copies it for the others. Pages turn
// with the arrows or with a swipe anywhere on the screen (more than a tenth of the screen width
// between a press and its release), sliding the strip in 0.8 s. Swipes count only while no
// other panel is open above the lobby, not while the strip moves, and only 0.5 s after the
// previous release. The current page is kept in the preference "currentPageIndexkey", so a new
// lobby opens where the player left it.
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "lobby/main/LobbyRoomPageCtrl_Base.h"

namespace lobby {

class StageCardItem;

class LobbyRoomPageCtrl : public LobbyRoomPageCtrl_Base {
public:
    // Its Update reads swipes, which come with input.
    LobbyRoomPageCtrl() { AsksForItsFrames(); }

    static constexpr float kPageSeconds = 0.8f;
    static constexpr float kSwipeGateSeconds = 0.5f;

    bool canChangePage = true;
    float pagedis = 1334;
    float opretionRate = 0;
    bool _isWaitPreeUp = false;
    engine::Vector2 _preeDowPos;
    std::vector<engine::Ref<engine::GameObject>> pages;

    static int currentPageIndex();
    // Stores the page and saves the preference store at once.
    static void SetCurrentPageIndex(int page);

    // Builds pageAmount pages (at least the layout's own one) and shows the stored page at once;
    // a stored page beyond the last one is brought back to the last page.
    void CreatPage(int pageAmount);
    // Every card of every page, in page order, all hidden.
    std::vector<StageCardItem*> GetAllStageCardItem();
    // Slides to a page; a page that does not exist is ignored.
    void ShowPage(int page);
    void RefrenArrowBtnInfo(bool forceBan);
    void OnLeftBtnClick() override;
    void OnRightBtnClick() override;

    int PageCount() const { return static_cast<int>(pages.size()); }

protected:
    // The pager binds its widgets and wires its arrows when it is created.
    void Awake() override {
        FindObjs();
        InitUIEvent();
    }
    void Update() override;

private:
    void ReadSwipe();
    static float ScreenWidth();
};

}  // namespace lobby

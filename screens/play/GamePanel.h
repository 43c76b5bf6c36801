#pragma once
// The screen of one bingo round (panel GamePanelNomal, "Prefabs/UIPanel/GamePanel"). When created
// it makes the mode's rules object by name, lays out one card view per played card from the
// mode's card page and wires the page selector; when first shown it draws the stage background,
// counts the round, has the round planned and the cards filled, and hands over to its top bar,
// whose state machine runs the round. It serves the top bar and the card views (card lookup,
// auto-daub, the fly-in of items, goose items found on cards, pause) and ends the round: the
// round-over banner, then the summary.
//
// A round whose rules class cannot be made does not start: the stake is paid back, one error
// line says why and the player returns to the screen that opened the round.
//
// Layout properties: "canvasGroup", "uiRawImageBg", "cardPageArrayHead", "selectPageShow" (node
// paths from the screen's root).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/GameCore.h"
#include "data/ObjectType.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "framework/managers/KeyValuesUpdate.h"
#include "framework/panels/BasePanel.h"

namespace core {
class LC_CardBase;
class LC_Cell;
class CardPageBuildPos;
}  // namespace core

namespace screens {

class GameTopBar;
class SelectPageShow;

class GamePanel : public framework::BasePanel {
public:
    static constexpr int _cardPageMaxNum = 3;
    static constexpr int _cardNumPerPage = 2;
    static constexpr float kPageSeconds = 0.3f;
    static constexpr float kPageHeight = 1000.0f;
    static constexpr float kFlyPerCardSeconds = 0.2f;
    static constexpr float kRoundOverSeconds = 2.0f;
    static constexpr float kSummarySeconds = 2.1f;

    static inline engine::Ref<GamePanel> instance;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RawImage> uiRawImageBg;
    engine::Ref<engine::RectTransform> cardPageArrayHead;
    engine::Ref<SelectPageShow> selectPageShow;
    std::vector<engine::Ref<core::LC_CardBase>> currentUsedCardList;
    bool roundover = false;
    engine::Ref<GameTopBar> gameTopBar;
    engine::Ref<core::CardPageBuildPos> cardPageBuildPos;

    // False when the rules object could not be made: the round does not run.
    bool RoundReady() const { return roundReady_; }

    void OnCardSizeChange(const framework::KeyValuesUpdate* message);
    virtual void StateStart_Prepare();
    void CardArrayFreshWithData();
    core::LC_CardBase* GetLC_Card(int cardIndex) const;
    std::vector<core::LC_CardBase*> GetCardPageInView() const;
    void GetCurrentPageCardIndex(int& min, int& max) const;
    void DoAutoClick();
    void FlyingObjectInGameStart(engine::Vector2 startPos, std::function<void()> onOverFly);
    void OnSwitchNextCardPage(int page);
    void OnSwitchNextCardPage() {}
    void GetItemForGoose(core::LC_Cell* cell, data::ObjectType objectType);
    void SetPause();
    void DoToSummary();
    void OnPause() override;
    void OnResume() override;

    void OnClickEndGame();
    void OnClickEgg();
    void ToMeshEggUI() { OnClickEgg(); }
    void AutoClickLastCard();
    std::vector<int> GetPageForEasiestBingoCell();

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<core::GameCore> MakeRulesObject();
    void RefuseRound(const std::string& className);
    void BuildCardPage();
    void DrawBackground();
    // A mode's own layer over the background: "Prefabs/ModeBackground/" + the mode's name, when
    // the mode ships one.
    void PlaceModeBackground();
    void OnEnter();
    static void OpenSummary();
    void SetTouchable(bool touchable);

    bool roundReady_ = false;
    struct Paths {
        std::string canvasGroup, uiRawImageBg, cardPageArrayHead, selectPageShow;
    } paths_;
};

}  // namespace screens

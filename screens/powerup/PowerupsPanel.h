#pragma once
// The power-up draw panel (panel PowerupsPanel, "Prefabs/UIPanel/PowerupsPanel"): the player
// draws paper bags of three power-up cards and pages through the bags drawn since the panel was
// opened. A draw slides a blank bag in from the right (1.6 s), then flips its cards to show the
// kinds rolled; the arrows slide to the previous or next bag (0.8 s). While a slide or the first
// half of a flip runs, draws and page turns are refused. The bags live only in the panel: it
// takes no chips, adds nothing to the inventory and drops its bags when it closes.
//
// Two sets of three card views swap roles: one is on show, the other is filled and slid in.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/ObjectType.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "framework/panels/BasePanel.h"
#include "screens/powerup/PowerupsItem.h"

namespace screens {

class PowerSprites;

class PowerupsPanel : public framework::BasePanel {
public:
    static constexpr int _paperNumPerBag = PowerupsItem::_paperNumPerBag;
    static constexpr float _flyDuration = 0.8f;
    static constexpr float kHalfTurnSeconds = 0.5f;
    static constexpr float kOverlaySeconds = 0.5f;
    static inline const std::string PowerSpritesName = "AddTervo/PowerSprites";

    struct PaperBag {
        data::ObjectType type0 = data::ObjectType::None;
        data::ObjectType type1 = data::ObjectType::None;
        data::ObjectType type2 = data::ObjectType::None;
        PaperBag() = default;
        PaperBag(data::ObjectType t0, data::ObjectType t1, data::ObjectType t2) : type0(t0), type1(t1), type2(t2) {}
        data::ObjectType At(int i) const { return i == 0 ? type0 : i == 1 ? type1 : type2; }
    };

    using Cards = std::array<engine::Ref<PowerupsItem>, _paperNumPerBag>;
    using Places = std::array<engine::Vector2, _paperNumPerBag>;

    // A source of whole numbers between two bounds, both included (the roll 1-100 and the picks).
    using PickSource = std::function<int(int low, int high)>;
    // The game's source: the engine's uniform generator.
    static int DefaultPick(int low, int high);

    // Layout widgets.
    engine::Ref<engine::GameObject> uiTransTopBarAddto;
    engine::Ref<engine::GameObject> uiTransHelpInfoPanel, uiTransHelpContent;
    engine::Ref<engine::GameObject> uiTransWarningInfoPanel, uiTransWarningContent;
    engine::Ref<engine::Button> uiBtnPrevArrow, uiBtnNextArrow;
    Cards uiItem0, uiItem1;
    std::array<engine::Ref<engine::GameObject>, _paperNumPerBag> uiTransLeft, uiTransRight;
    engine::Ref<PowerSprites> powerSprites;

    // One bag: the standard or the VIP odds. Cards never repeat a kind within a bag.
    static void DrawFlashCard_StandData(data::ObjectType& type1, data::ObjectType& type2, data::ObjectType& type3);
    static void DrawFlashCard_VIPData(data::ObjectType& type1, data::ObjectType& type2, data::ObjectType& type3);
    static PaperBag RollBag(bool vip, const PickSource& pick);

    // Controls.
    void OnEnter() {}
    void OnPause() override {}
    void OnResume() override {}
    void OnGoBackBtn();
    void OnClickOpenHelpBtn();
    void CloseHelpInfoPanel();
    void OnClickWarningInfoCancelBtn() { CloseWarningInfoPanel(); }
    void CloseWarningInfoPanel();
    void OnClickWarningInfoContinueBtn();
    void PaperBag_OnClickPrev() { TurnPage(-1); }
    void PaperBag_OnClickNext() { TurnPage(+1); }
    void OnClickDrawBtnNormal() {}
    void OnClickDrawBtnVIP() {}
    void OnGoToBtn() {}
    void ToGame() {}
    void PushGameData() {}

    // Draws.
    void PaperBag_AddStand() { PaperBag_Add(false); }
    void PaperBag_AddVIP() { PaperBag_Add(true); }
    // Refused (false) while a slide or a flip holds the lock.
    bool PaperBag_Add(bool bVIP);
    void CardFlip(bool bVIP, bool local);
    void DrawFlashCard(data::ObjectType type0, data::ObjectType type1, data::ObjectType type2);

    void PaperBag_SetPosition(const Cards& items, const Places& pos);
    void PaperBag_SetData(const Cards& items, const PaperBag& d);
    const Cards& GetOnShowImageArray() const { return _imagePaperBagIndex == 0 ? uiItem0 : uiItem1; }
    const Cards& GetBuffImageArray() const { return _imagePaperBagIndex == 0 ? uiItem1 : uiItem0; }

    int CurrentPaperBagIndex() const { return _currentPaperBagIndex; }
    void SetCurrentPaperBagIndex(int index);
    const std::vector<PaperBag>& PaperBags() const { return _paperBagList; }
    bool Locked() const { return _bLockOperation; }

    void OpenHelpInfoPanel();
    void OpenWarningInfoPanel();
    void GenerateSprite();

    // Test seam: the source of the rolls (empty: DefaultPick).
    PickSource pickSource;

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void WireControls();
    void PlaceTopBar();
    void ReadPlaces();
    void TurnPage(int step);
    void SwapSets() { _imagePaperBagIndex = (_imagePaperBagIndex + 1) % 2; }
    void CB_AddStandCardComplete() { CB_AddCardComplete(false); }
    void CB_AddVIPCardComplete() { CB_AddCardComplete(true); }
    void CB_AddCardComplete(bool bVIP);
    void CB_SwitchAnimComplete();
    void FlipCard(PowerupsItem* card, data::ObjectType type, bool unlocksAtEdge);
    void DropIn(engine::GameObject* overlay, engine::GameObject* content, bool backEase);
    void LiftOut(engine::GameObject* overlay, engine::GameObject* content, bool backEase);
    float ScreenHeight() const;

    int _imagePaperBagIndex = 0;
    Places _leftPos{}, _centerPos{}, _rightPos{};
    bool _bLockOperation = false;
    int _currentPaperBagIndex = 0;
    std::vector<PaperBag> _paperBagList;
    // Buttons named in the layout, wired when the panel is first shown.
    std::array<engine::Ref<engine::Button>, 6> controls_;
};

}  // namespace screens

#pragma once
// The view of one of the 25 cells of a card view: its number, the item placed on it, the daub
// mark ("skin") and the bingo mark. It decides whether a tap may daub the cell and performs the
// daub: sound, the lit state in the model, the player's daub counters, a 0.3 s lighten tween
// whose first step (0.05 s) hands out the item's reward and whose end asks the card for its
// bingo check and gives the goose egg chance. It keeps no model data: the model cell is read
// through the card's CellData callback on every use. A view daubs and rewards at most once.
//
// Layout properties (node paths from the cell's own node): "CellBG", "object", "skin",
// "bingo", "numberText". The cell's Button (on the same node) calls OnClick.
#include <functional>

#include "core/cards/Cell.h"
#include "core/cards/CellData.h"
#include "data/ObjectType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace core {

class LC_CardBase;

class LC_Cell : public engine::Component {
public:
    int m_col = 0;
    int m_row = 0;
    engine::Image* CellBG = nullptr;   // only mode cards use it
    engine::Image* m_object = nullptr;  // the item image
    engine::Image* m_skin = nullptr;    // the daub mark
    engine::Image* m_bingo = nullptr;   // the bingo mark
    engine::Text* m_numberText = nullptr;
    engine::Ref<LC_CardBase> current_CardBase;

    // The model cell, or nullptr before binding or outside the round.
    Cell* GetCellData() const;
    int CardIndex() const { return m_cardIndex; }
    bool OnceGetReward() const { return onceGetReward; }

    // Binds and draws the view (the skin index is not used).
    void FillWithData(int cardIndex, int skinIndex, LC_CardBase* LC_Card, CellData<Cell*> getCellData);
    // The player tapped the cell.
    void OnClick();
    // Whether the cell may be daubed now.
    bool CellCanClick() const;
    // Daubs the cell when CellCanClick.
    void OnAutoClick();
    // Daubs the cell when its model cell exists and is not lit, called or not.
    void OnForceClick();
    // Like OnForceClick; this view when it daubed, else nullptr.
    LC_Cell* OnForceClickForCollect();
    // The daub without the card's bingo check and without the egg chance (modes).
    void JustGetCellAward();
    // Shows the bingo mark when the model cell is part of a completed pattern.
    void FreshBingoStatus();
    // Redraws the item image.
    void FreshObjectStatus();
    bool CheckCanFlyAnim_Object(bool ObjIdMoreThanzero) const;
    bool CheckCanFlyAnim_Skin() const;
    void SetCellDataZero();
    bool isLighten() const;
    // After 0.6 s the number text's active state becomes bShow, then inbShowEvent runs.
    engine::Coroutine CloseNumberDisplay(bool bShow, std::function<void()> inbShowEvent);

    void ApplyProperties(const nlohmann::json& properties) override;

    static constexpr float kHalfSeconds = 0.05f;  // when the reward is given
    static constexpr float kDaubSeconds = 0.3f;   // when the card checks its bingos

protected:
    void Awake() override;

private:
    void SetSkinShow(bool bShow, bool m_skinInMove = false);
    void AreRightCell(Cell* cellData);
    void ForceToBingo();
    void GotClickAward(data::ObjectType objType);
    void LightenSequenceComplete();
    engine::Sequence Sequence_Lighten(engine::Graphic* graphic, std::function<void()> halfAnim,
                                      std::function<void()> overAnim);
    void PlayDaubSound(data::ObjectType objType);
    void CountDaub();
    void OnLightenEnded();
    void TryFindEgg();
    engine::Vector2 WorldPosition() const;
    engine::GameObject* RiseParent() const;

    int m_cardIndex = 0;
    bool onceGetReward = false;
    CellData<Cell*> getDataInfo;
};

}  // namespace core

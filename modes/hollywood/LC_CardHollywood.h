#pragma once
// The Hollywood card. Its six garment cells each show one garment (a kind of DressType in one
// of five looks); daubing one flies the garment onto the model under the cells, lights the
// kind's lamp and moves the bar "n/6". The card wins once all six are worn. A card is never
// lost by its own rule: one short of garments stays open to the end of the round.
// Layout properties: "allCellSprites" and "allPlayerBodySprites", the garment pictures shown on
// cells and worn by the model, each named after its garment ("Hair3").
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modes/frame/ModeCard.h"
#include "modes/hollywood/GameCoreHollywood.h"
#include "modes/hollywood/HollywoodModeUI.h"

namespace modes {

class LC_CardHollywood : public ModeCard {
public:
    static inline const std::string kViewName = "HollywoodModeUI";
    static constexpr int kLooks = 5;

    const std::vector<std::string> DressType{"Hair", "Glasses", "Jacket", "Purse", "Shoes", "Shorts"};
    std::vector<std::string> allCellSprites;
    std::vector<std::string> allPlayerBodySprites;
    std::weak_ptr<GameCoreHollywood> gameCoreHollywood;
    engine::Ref<HollywoodModeUI> hollywoodModeUI;
    std::map<int, std::string> dictTypeWithCellID;  // garment position -> garment name ("Hair3")

    void ApplyProperties(const nlohmann::json& properties) override;

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    // The board background stays as the layout has it.
    void SetCellBoardBackgrond(bool) override {}
    // Hides the cell; a garment cell flies its garment, whose arrival checks the win.
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // Wins the card (once) when forced or when all six garments are worn.
    void CheckBingo(bool forceBingo) override;

    // Names the card's garments: position i of the rules' list gets kind i in a random look.
    void CreatData();
    // The sprite of a garment name on a cell, and as worn; empty when there is none.
    std::string GetCellDressImage(const std::string& spname) const;
    std::string GetPlayerImage(const std::string& spname) const;

private:
    // Puts each garment's picture on its cell, under the number.
    void ShowGarmentsOnCells();
};

}  // namespace modes

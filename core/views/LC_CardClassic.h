#pragma once
// The card view of classic stages: the default card, its card-number sprite under
// "CardBottom/Number", and a rocket that completes one real pattern by force-daubing its cells
// 0.3 s apart.
//
// Layout property: "cardIndexSprites", a list of sprite names, one per card index (at least six).
#include <memory>
#include <string>
#include <vector>

#include "core/rules/GameCoreClassic.h"
#include "core/views/LC_CardBase.h"

namespace core {

class LC_CardClassic : public LC_CardBase {
public:
    std::weak_ptr<GameCoreClassic> gameCoreClassic;
    std::vector<std::string> cardIndexSprites;

    void InitFreshWithData(int SkinIndex, int cardIndex, CellData<Cell*> getCellData) override;
    void ForceClickCellToRandBingo() override;
    void OnCellGetForceBingo(LC_Cell* lC_Cell, Cell* cellData) override;

    void ApplyProperties(const nlohmann::json& properties) override;

private:
    void ShowCardNumber();
};

}  // namespace core

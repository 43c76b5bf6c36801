#pragma once
// The Hollywood view under a card's cells: the model with the six places its garments are worn
// at, one lamp per garment kind and the progress bar "n/6", plus the template of the garment
// that flies from a daubed cell to the model. The card drives it.
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "modes/hollywood/HollywoodModeUICtrl_Base.h"

namespace modes {

class LC_CardHollywood;

class HollywoodModeUI : public HollywoodModeUICtrl_Base {
public:
    // A garment kind as the model wears it.
    enum class ModeType { None = 0, modelHair = 1, modelGlasses = 2, modelShorts = 3, modelJacket = 4, modelPurse = 5, modelShoes = 6 };

    static constexpr int kGarments = 6;
    static constexpr float kFlySeconds = 0.88f;
    static constexpr float kBarSeconds = 0.58f;

    engine::Ref<LC_CardHollywood> lC_CardHollywood;
    std::vector<engine::Toggle*> togglesLight;  // in ModeType order: hair, glasses, shorts, jacket, purse, shoes
    PlayerItem_IC playerItem;
    int currentProgessIndex = 0;  // garments worn

    // Binds the children, keeps the card, switches every lamp off and shows "0/6" on an empty bar.
    void Init(LC_CardHollywood* card);
    // Flies the garment `typeName` (kind + look, "Hair3") from a cell to the model; when it is
    // worn and the bar has moved, runs overAnim. A name of no kind runs overAnim at once.
    void OnCollectCellItem(const std::string& typeName, engine::Vector2 cellWorldPos, std::function<void()> overAnim);
    // The first kind whose name the text contains, in the order Hair, Glasses, Shorts, Jacket,
    // Purse, Shoes; None for none.
    static ModeType GetModeType(const std::string& spritesName);
    // The model's image of a kind, or nullptr.
    engine::Image* GetAimImage(ModeType modeType) const;

private:
    void WearGarment(engine::GameObject* copy, const std::string& typeName, ModeType kind, std::function<void()> overAnim);
};

}  // namespace modes

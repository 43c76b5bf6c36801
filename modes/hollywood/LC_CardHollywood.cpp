/*
 * Turns the garment positions drawn by the rules into named pictures on the cells and passes
 * daubed garments to the view. CreatData fills dictTypeWithCellID, which both the drawing of the
 * cells and the daub handler read. A daub starts the view's animation, and its callback leads to
 * CheckBingo, which relies on the view's count of worn garments.
 */
#include "modes/hollywood/LC_CardHollywood.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "framework/panels/UT_Helper.h"
#include "screens/widgets/SpriteList.h"

namespace modes {

namespace {
// The node inside a cell view that shows the cell's garment.
const std::string kCellGarment = "Garment";
}  // namespace

void LC_CardHollywood::ApplyProperties(const nlohmann::json& properties) {
    allCellSprites = screens::SpriteList::Read(properties, "allCellSprites", *this);
    allPlayerBodySprites = screens::SpriteList::Read(properties, "allPlayerBodySprites", *this);
}

void LC_CardHollywood::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreHollywood = TakeRules<GameCoreHollywood>();
    hollywoodModeUI = FindView<HollywoodModeUI>(kViewName);
    if (HollywoodModeUI* view = hollywoodModeUI.Get()) view->Init(this);
    // Comes after TakeRules because it reads the positions from the rules; without rules the card
    // shows no garment.
    CreatData();
}

void LC_CardHollywood::CreatData() {
    dictTypeWithCellID.clear();
    const auto rules = gameCoreHollywood.lock();
    const std::vector<int> push = rules ? rules->GetPushWithCellId(cardIndex) : std::vector<int>{};
    std::vector<std::string> names = DressType;
    // Cuts the kinds down to the number of positions, which keeps push[i] below in range. Six
    // positions drop nothing; with four, two random kinds go and the others keep their order.
    while (names.size() > push.size())
        names.erase(names.begin() + engine::Random::Range(0, static_cast<int>(names.size())));
    // The upper bound is exclusive, so looks run from 1 to 5, as in "Shoes5".
    for (size_t i = 0; i < names.size(); ++i)
        dictTypeWithCellID[push[i]] = names[i] + std::to_string(engine::Random::Range(1, kLooks + 1));
    ShowGarmentsOnCells();
}

void LC_CardHollywood::ShowGarmentsOnCells() {
    // Goes over the whole 5 x 5 board, since a cell without a garment needs its picture node
    // switched off as well.
    for (int pos = 0; pos < 25; ++pos) {
        core::LC_Cell* cell = CellViewAtPos(pos);
        engine::GameObject* node = cell ? cell->gameObject()->Find(kCellGarment) : nullptr;
        if (!node) continue;
        const auto it = dictTypeWithCellID.find(pos);
        if (it != dictTypeWithCellID.end())
            if (auto* picture = node->GetComponent<engine::Image>()) picture->SetSprite(GetCellDressImage(it->second));
        framework::UT_Helper::SetActive(node, it != dictTypeWithCellID.end());
    }
}

std::string LC_CardHollywood::GetCellDressImage(const std::string& spname) const {
    return screens::SpriteList::FindFirst(allCellSprites, spname);
}

std::string LC_CardHollywood::GetPlayerImage(const std::string& spname) const {
    return screens::SpriteList::FindFirst(allPlayerBodySprites, spname);
}

void LC_CardHollywood::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    HideCell(lC_Cell);
    HollywoodModeUI* view = hollywoodModeUI.Get();
    if (!lC_Cell || !view) return;
    // The sibling index is the same position number under which CreatData stored the garment, so
    // it serves as the key.
    const auto it = dictTypeWithCellID.find(static_cast<int>(lC_Cell->gameObject()->SiblingIndex()));
    if (it == dictTypeWithCellID.end()) return;
    engine::Ref<LC_CardHollywood> self = this;
    view->OnCollectCellItem(it->second, lC_Cell->transform().Position(), [self] {
        if (LC_CardHollywood* card = self.Get()) card->CheckBingo(false);
    });
}

void LC_CardHollywood::CheckBingo(bool forceBingo) {
    const core::GameCore* rules = core::GameCore::Instance().get();
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    const HollywoodModeUI* view = hollywoodModeUI.Get();
    // Worn garments count, not flights: with five worn and the sixth in the air nothing is won
    // yet. A forced win needs neither the view nor the count.
    if (!forceBingo && (!view || view->currentProgessIndex < HollywoodModeUI::kGarments)) return;
    WinCard();
}

}  // namespace modes

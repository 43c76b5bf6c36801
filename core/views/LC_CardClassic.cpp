/*
 * Adds the classic rules to the base card. Binding keeps a weak link to the classic rules object
 * and shows the card-number sprite; the rocket asks those rules for an unfinished pattern and
 * daubs its cells one after another. The bingo itself is then found by the normal check that
 * follows each daub.
 */
#include "core/views/LC_CardClassic.h"

#include <nlohmann/json.hpp>

#include "core/rules/ClassicBingoType.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/managers/Debuger.h"
#include "framework/panels/UT_Helper.h"

namespace core {

void LC_CardClassic::ApplyProperties(const nlohmann::json& properties) {
    LC_CardBase::ApplyProperties(properties);
    const auto it = properties.find("cardIndexSprites");
    if (it == properties.end()) return;
    if (!it->is_array()) {
        framework::Debuger::LogError("LC_CardClassic: cardIndexSprites is not a list of sprite names");
        return;
    }
    cardIndexSprites.clear();
    // An entry that is not a string becomes an empty name instead of being dropped, so later names
    // keep their card index: in a list of a name, a 5 and a name, the last still belongs to card
    // 2.
    for (const auto& entry : *it)
        cardIndexSprites.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
}

void LC_CardClassic::InitFreshWithData(int SkinIndex, int cardIndexIn, CellData<Cell*> getCellData) {
    // The cast gives null when the round does not use classic rules, and the rocket then does
    // nothing. The weak pointer does not keep a finished round's rules alive.
    gameCoreClassic = std::dynamic_pointer_cast<GameCoreClassic>(GameCore::Instance());
    LC_CardBase::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    // Must follow the base call, which sets cardIndex.
    ShowCardNumber();
}

void LC_CardClassic::ShowCardNumber() {
    engine::GameObject* number = _cardBottom ? _cardBottom->gameObject()->Find("Number") : nullptr;
    if (!number) return;
    if (cardIndex < 0 || cardIndex >= static_cast<int>(cardIndexSprites.size())) {
        framework::Debuger::LogError("LC_CardClassic: no card-number sprite for card " + std::to_string(cardIndex));
        return;
    }
    framework::UT_Helper::ChangeSpriteOfImage(number->GetComponent<engine::Image>(),
                                              cardIndexSprites[static_cast<size_t>(cardIndex)], true);
}

void LC_CardClassic::ForceClickCellToRandBingo() {
    std::shared_ptr<GameCoreClassic> core = gameCoreClassic.lock();
    if (!core) return;
    const std::optional<std::string> name = core->GetCurrentNotBingoStringWithClassic(cardIndex);
    framework::Debuger::Log("ForceClickCellToRandBingo:  " + name.value_or(std::string()));
    if (!name) return;
    const std::vector<int> positions = ClassicBingoType::GetClassicBingoCellIndex(*name);
    for (size_t k = 0; k < positions.size(); ++k) {
        const int index = positions[k];
        // Five positions start at 0, 0.3, 0.6, 0.9 and 1.2 s. A cell that is already lit still
        // uses up its slot, but OnForceClick ignores it.
        const float delay = kRocketStep * static_cast<float>(k);
        StartCoroutine([this, index, delay]() -> engine::Coroutine { return DoClickCell(index, delay); });
    }
}

void LC_CardClassic::OnCellGetForceBingo(LC_Cell*, Cell*) { CheckBingo(true); }

}  // namespace core

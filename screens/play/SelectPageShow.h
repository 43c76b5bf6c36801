#pragma once
// The page selector of the play screen: with big cards, four or six cards are shown two to a
// page, and the page dots (or a vertical swipe, SwinpCard) turn the pages. A dot switched on
// advances one page and wraps to the first after the last; a swipe moves one page its way and
// never wraps. Hidden with fewer than three cards and with small cards.
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Toggle.h"
#include "screens/play/SelectPageShowCtrl_Base.h"

namespace screens {

class GamePanel;
class SwinpCard;

class SelectPageShow : public SelectPageShowCtrl_Base {
public:
    // The selector is in use this round (three or more cards).
    static bool& thisRoundActive();

    engine::Ref<SwinpCard> swinpCard;
    engine::Ref<GamePanel> gamePanel;
    int lastShowPage = -1;
    int currPageMax = 0;
    std::vector<engine::Ref<engine::Toggle>> toggles;

    void Init(int playCardsAmount, GamePanel* panel);
    void OnPageClick(int dir, bool updateToggle);
    void ReceiveFromSwinp(int dir);
    void RefenFromCardSizeMode();

    void ApplyProperties(const nlohmann::json& properties) override;

private:
    void OnDotChanged(bool isOn);
    void ListenToDots(bool listen);
    void SwitchPage(int page);

    std::string swinpCardPath_;
};

}  // namespace screens

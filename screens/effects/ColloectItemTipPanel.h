#pragma once
// The collect-item tip panel (panel ColloectItemTipPanel): explains collecting items on a
// card. Its close button closes it with its animation. While it lives it runs an idle 20-second
// loop; StartShowAnim plays its demonstration once on the card view the layout gives it.
#include <memory>
#include <vector>

#include "core/cards/Card.h"
#include "core/views/LC_CardBase.h"
#include "engine/ui/Image.h"
#include "screens/effects/ColloectItemTipPanelCtrl_Base.h"

namespace screens {

class ColloectItemTipPanel : public ColloectItemTipPanelCtrl_Base {
public:
    static inline const std::string kFirstAutoKey = "colloectitemtippanelkey";
    static constexpr float kIdleLoopSeconds = 20.0f;

    // True until the tip has been marked as shown (stored at once).
    static bool FirstAuto();
    static void SetFirstAuto(bool value);

    std::vector<engine::Ref<engine::Image>> stayImages;
    engine::Ref<core::LC_CardBase> lC_Card;
    std::unique_ptr<core::Card> card;
    bool doProgess = false;

    void OnCloseClick() override;
    // The demonstration card's cell; null without a card.
    core::Cell* GetCellData(int cardIndex, int cellCol, int cellRow);
    // Runs the demonstration once (only while doProgess is set).
    void StartShowAnim();

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Coroutine IdleLoop();
    engine::Coroutine Demonstration();
};

}  // namespace screens

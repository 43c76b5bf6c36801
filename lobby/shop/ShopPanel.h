#pragma once
// The shop: a popup with a chips tab (chip packs bought through the store; one pack is
// selected and the buy button buys it) and a power-ups tab (the stock of the eight power-up
// kinds and one buy button per bundle; a bundle is paid with chips or through the store and
// spread evenly over the kinds it holds). Both tabs come from the shop catalogue
// ("PurchaseConfig"), paired row by row with the layout's rows and buttons, as far as both go.
//
// Goods are granted when the store confirms them, whether the shop is still open, closing or
// gone: a purchase whose shop is gone reaches the purchase facade's no-buyer path, which grants
// it through Restory. A bundle paid with chips that the player cannot afford is not bought and
// the chips tab comes forward instead. The close button closes the shop once (with its closing
// animation) and runs the opener's close action 0.58 s after the tap.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/ClientServerCodes/PurchaseConfig.h"
#include "data/ObjectType.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "lobby/shop/ShopPanelCtrl_Base.h"
#include "lobby/shop/ShopType.h"

namespace lobby {

class ShopPanel : public ShopPanelCtrl_Base {
public:
    using Row = ClientServerCodes::PurchaseConfig;
    static constexpr float kCloseActionSeconds = 0.58f;
    static constexpr int kOpeningPack = 2;

    // The tab a shop shows when it starts, and what runs 0.58 s after its close button (held
    // per engine).
    static ShopType& currentShopType();
    static std::function<void()>& closePanelEvent();

    std::vector<Row> purchaseConfigs;
    std::optional<Row> currentSelectChipsConfig;
    std::vector<Row> chipsConfig;
    std::vector<Row> powerupsConfig;
    std::vector<std::unique_ptr<ChipsItem_IC>> chipsItem_ICs;
    std::unique_ptr<PowerupstoreUI_IC> powerupsItem_IC;
    std::vector<engine::Ref<engine::Text>> inventoryOrderText;
    static const std::array<data::ObjectType, 8> orderObjInUI;
    bool firstBanClickAudio = true;
    bool inAutoCloseUI = false;

    // Opens the shop on a tab (an open shop is re-used and brought to the top); closePanel
    // runs 0.58 s after its close button. Null when the layout is missing.
    static ShopPanel* OpenShopPanel(ShopType shopType, std::function<void()> closePanel);
    static ShopPanel* Current();

    void OnSelectChipItem(int id);
    void OnBuyBtnClick() override;
    void DoBuyPowerups(const Row& powerupsItem);
    // Grants a bundle by its goods id, then one power-up message; other ids grant nothing.
    static void PushPowerupsAdd(const Row& powerupsItem);
    // Grants the catalogue row of a confirmed purchase; no shop needs to be open.
    static void Restory(int skuId);
    // The kinds a bundle holds, by goods id (empty for an id that is not a bundle).
    static std::vector<data::ObjectType> BundleKinds(int goodsId);

    void UpdatePowerupsInventory();
    void ReferenHint();
    void ShowType();
    void OnChipsToggleValueChanged(bool isOn) override;
    void OnPowerUpsToggleValueChanged(bool isOn) override;
    void OnCloseButtonClick() override;
    void SetAutoClose(float tiemn);

    // The pack rows and bundle buttons that were paired with catalogue rows.
    int PairedPacks() const { return static_cast<int>(chipsItem_ICs.size()); }
    int PairedBundles() const { return pairedBundles_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void InitChipsPanel();
    void InitPowerupsPanel();
    void ClickSoundUnlessFirst();
    engine::Coroutine AutoClose(float tiemn);
    int pairedBundles_ = 0;
};

}  // namespace lobby

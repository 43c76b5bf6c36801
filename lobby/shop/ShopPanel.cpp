/*
 * Builds the shop from the purchase table and carries out its purchases. Awake binds the widgets,
 * copies the table and fills both tabs; Start then turns to the tab that OpenShopPanel stored. A
 * chip pack is selected first and bought with the buy button, while a bundle button buys its own
 * row directly, with chips or through InAppPurchManager. Bought and restored bundles both end in
 * PushPowerupsAdd. The wanted tab and the close action are per-engine state, because they are set
 * before a panel exists and the action may run after it is gone.
 */
#include "lobby/shop/ShopPanel.h"

#include <algorithm>
#include <cmath>

#include "data/CSVManager.h"
#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/helpers/StringHelper.h"
#include "framework/managers/Debuger.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "services/InAppPurchManager.h"

namespace lobby {

namespace {
// What ShopPanel keeps for the life of the engine.
struct ShopPanelState {
    // The tab ShowType turns to. DoBuyPowerups also changes it, to send a player who is short of
    // chips to the chips tab.
    ShopType currentShopType = ShopType::Chip;
    // Replaced, not run, when the shop is opened again with another action.
    std::function<void()> closePanelEvent;
};
ShopPanelState& KeptShopPanel() { return engine::Engine::Local<ShopPanelState>(); }
}  // namespace

ShopType& ShopPanel::currentShopType() { return KeptShopPanel().currentShopType; }
std::function<void()>& ShopPanel::closePanelEvent() { return KeptShopPanel().closePanelEvent; }

using data::ObjectType;
using framework::UIManager;
using framework::UIPanelType;
using framework::UT_Helper;

// Entry i is shown in inventory text i, so this order must follow the order of the texts in the
// layout.
const std::array<ObjectType, 8> ShopPanel::orderObjInUI = {
    ObjectType::EXP,          ObjectType::Chips,        ObjectType::LightenOneCell, ObjectType::DoubleXp,
    ObjectType::LightenTwoCell, ObjectType::DoublePayout, ObjectType::NumberMore,     ObjectType::DirectBingo};

namespace {
// Bundle contents by goods id: the store's bundles 7-9 and the bundles paid with chips, 14-16,
// which hold the same kinds.
std::vector<ObjectType> KindsOf(int goodsId) {
    switch (goodsId) {
        case 7:
        case 14: return {ObjectType::EXP, ObjectType::Chips, ObjectType::LightenOneCell};
        case 8:
        case 15: return {ObjectType::DoubleXp, ObjectType::LightenTwoCell};
        case 9:
        case 16: return {ObjectType::DoublePayout, ObjectType::NumberMore, ObjectType::DirectBingo};
        // An id that is not a bundle gives an empty list, which PushPowerupsAdd takes as nothing
        // to give.
        default: return {};
    }
}

// Keeps the table's order, which decides which layout row or button each entry is paired with.
std::vector<ShopPanel::Row> RowsOfKind(const std::vector<ShopPanel::Row>& rows, ShopType kind) {
    std::vector<ShopPanel::Row> out;
    for (const auto& row : rows)
        if (row.ItemType == ShopTypeName(kind)) out.push_back(row);
    return out;
}

void ClickSound() { framework::SoundManager::Instance()->TryPlayClickEffect(); }
}  // namespace

std::vector<ObjectType> ShopPanel::BundleKinds(int goodsId) { return KindsOf(goodsId); }

ShopPanel* ShopPanel::OpenShopPanel(ShopType shopType, std::function<void()> closePanel) {
    currentShopType() = shopType;
    closePanelEvent() = std::move(closePanel);
    engine::GameObject* view = UIManager::Instance()->OpenUI(UIPanelType::ShopPanel, UIManager::EnsureComponent<ShopPanel>());
    ShopPanel* shop = view ? view->GetComponent<ShopPanel>() : nullptr;
    // Opened again during its closing animation: the close was cancelled, so it may close again.
    if (shop) shop->inClosing = false;
    return shop;
}

ShopPanel* ShopPanel::Current() {
    engine::GameObject* view = UIManager::Instance()->Find(UIPanelType::ShopPanel);
    return view ? view->GetComponent<ShopPanel>() : nullptr;
}

void ShopPanel::Awake() {
    FindObjs();
    InitUIEvent();
    // Copied before the two tabs are filled, because both pick their rows from this copy.
    if (data::CSVManager::Instance().purchaseConfigs) purchaseConfigs = *data::CSVManager::Instance().purchaseConfigs;
    InitChipsPanel();
    InitPowerupsPanel();
    // Comes last because it also sets the hint of the power-ups tab, which is reached through the
    // object that InitPowerupsPanel creates.
    ReferenHint();
}

void ShopPanel::Start() { ShowType(); }

// ---------------------------------------------------------------- chips tab

void ShopPanel::InitChipsPanel() {
    chipsConfig = RowsOfKind(purchaseConfigs, ShopType::Chip);
    chipsItem_ICs.clear();
    if (!_chipsStoreUI) return;
    const int rows = static_cast<int>(_chipsStoreUI->ChildCount());
    // Rows and packs are paired by index up to the shorter list. With 6 rows and 5 packs the sixth
    // row is hidden; with 5 rows and 6 packs the sixth pack is not offered.
    const int paired = std::min(rows, static_cast<int>(chipsConfig.size()));
    if (rows != static_cast<int>(chipsConfig.size()))
        engine::Log::Warning("ShopPanel: the layout has " + std::to_string(rows) + " chip pack rows and the catalogue " +
                             std::to_string(chipsConfig.size()) + "; " + std::to_string(paired) + " are shown");
    for (int i = 0; i < rows; ++i) {
        engine::GameObject* item = _chipsStoreUI->Child(static_cast<size_t>(i));
        if (i >= paired) {
            item->SetActive(false);
            continue;
        }
        auto ic = std::make_unique<ChipsItem_IC>(item);
        const Row& row = chipsConfig[static_cast<size_t>(i)];
        if (ic->multiBaseCount) {
            ic->multiBaseCount->SetText(framework::StringHelper::FormatCurrency(row.BaseAmountDisplay, false));
            // A base amount of 0 hides its label instead of showing a zero.
            UT_Helper::SetActive(ic->multiBaseCount->gameObject(), row.BaseAmountDisplay != 0);
        }
        if (ic->totalCount) ic->totalCount->SetText(framework::StringHelper::FormatCurrency(row.TotalAmount, false));
        if (ic->selectBtn)
            ic->selectBtn->onClick.Add(engine::Delegate<void()>::Lambda(
                [this, i] {
                    ClickSound();
                    OnSelectChipItem(i);
                },
                this));
        // Items are added in row order without gaps, so item i, row i and chipsConfig[i] all mean
        // the same pack; OnSelectChipItem depends on this.
        chipsItem_ICs.push_back(std::move(ic));
    }
    // The opening pack is limited to the last paired one: with two packs the index cannot go past
    // 1.
    if (paired > 0) OnSelectChipItem(std::min(kOpeningPack, paired - 1));
}

void ShopPanel::OnSelectChipItem(int id) {
    if (id < 0 || id >= PairedPacks()) return;
    // Lights the hint of the chosen pack and turns the others off, without raising the toggles'
    // own change events.
    for (int i = 0; i < PairedPacks(); ++i)
        if (engine::Toggle* hint = chipsItem_ICs[static_cast<size_t>(i)]->hintToggle) hint->SetIsOnWithoutNotify(i == id);
    currentSelectChipsConfig = chipsConfig[static_cast<size_t>(id)];
}

void ShopPanel::OnBuyBtnClick() {
    // Trying to buy cancels a pending automatic close; AutoClose checks this flag when its wait is
    // over.
    inAutoCloseUI = false;
    ClickSound();
    // Without any packs, PairedPacks() - 1 is -1, which OnSelectChipItem rejects. The selection
    // then stays empty and the next check ends the purchase.
    if (!currentSelectChipsConfig) OnSelectChipItem(std::min(kOpeningPack, PairedPacks() - 1));
    if (!currentSelectChipsConfig) return;
    const int id = currentSelectChipsConfig->ID;
    // Copied for the callback: the player may select another pack before the store answers, and
    // the chips paid must be those of the pack that was bought.
    const int total = currentSelectChipsConfig->TotalAmount;
    services::InAppPurchManager::Instance()->Purch(
        id, services::InAppPurchManager::BuyCallback::Lambda(
                [this, total](bool ok, const std::string&) {
                    if (!ok) return;
                    data::RecordManager::Instance().AddChips(total, true);
                    ReferenHint();
                },
                this));
}

// ---------------------------------------------------------------- power-ups tab

void ShopPanel::InitPowerupsPanel() {
    powerupsConfig = RowsOfKind(purchaseConfigs, ShopType::PowerUps);
    powerupsItem_IC = std::make_unique<PowerupstoreUI_IC>(_powerupstoreUI);
    inventoryOrderText.clear();
    pairedBundles_ = 0;
    // The texts are kept as references that can turn null, so UpdatePowerupsInventory checks each
    // one before writing.
    if (powerupsItem_IC->inventoryOrder)
        for (engine::Text* text : powerupsItem_IC->inventoryOrder->GetComponentsInChildren<engine::Text>(true))
            inventoryOrderText.push_back(engine::MakeRef(text));
    if (engine::GameObject* buttons = powerupsItem_IC->buyBtnOrder) {
        const int count = static_cast<int>(buttons->ChildCount());
        pairedBundles_ = std::min(count, static_cast<int>(powerupsConfig.size()));
        if (count != static_cast<int>(powerupsConfig.size()))
            engine::Log::Warning("ShopPanel: the layout has " + std::to_string(count) + " bundle buttons and the catalogue " +
                                 std::to_string(powerupsConfig.size()) + " bundles; " + std::to_string(pairedBundles_) +
                                 " can be bought");
        for (int i = 0; i < count; ++i) {
            engine::GameObject* node = buttons->Child(static_cast<size_t>(i));
            auto* button = node->GetComponent<engine::Button>();
            // Surplus bundle buttons are only disabled, whereas surplus chip rows are hidden.
            if (i >= pairedBundles_ || !button) {
                if (button) button->SetInteractable(false);
                continue;
            }
            // Each handler holds its own copy of its row, so this tab needs no selection step.
            const Row row = powerupsConfig[static_cast<size_t>(i)];
            button->onClick.Add(engine::Delegate<void()>::Lambda([this, row] { DoBuyPowerups(row); }, this));
        }
    }
    UpdatePowerupsInventory();
}

void ShopPanel::UpdatePowerupsInventory() {
    // Texts and kinds are matched purely by position, so with any count other than eight the
    // amounts could land under the wrong kind; nothing is written then.
    if (inventoryOrderText.size() != orderObjInUI.size()) {
        framework::Debuger::LogError("inventoryOrderText.Count!= orderObjInUI.Count :" + std::to_string(inventoryOrderText.size()));
        return;
    }
    auto& record = data::RecordManager::Instance();
    for (size_t i = 0; i < orderObjInUI.size(); ++i)
        if (engine::Text* text = inventoryOrderText[i].Get())
            text->SetText(framework::StringHelper::FormatCurrency(record.GetPowerupsSingleAmount(orderObjInUI[i]), false));
}

void ShopPanel::DoBuyPowerups(const Row& powerupsItem) {
    inAutoCloseUI = false;
    ClickSound();
    if (powerupsItem.BuyType == "Chip") {
        // Chip prices drop their fraction: a CostAmount of 1500.75 costs 1500 chips.
        const auto cost = static_cast<int64_t>(std::trunc(powerupsItem.CostAmount));
        auto& record = data::RecordManager::Instance();
        // Too few chips leads to the chips tab, with nothing charged and nothing given.
        if (record.m_kCashAsset.Chips < cost) {
            currentShopType() = ShopType::Chip;
            ShowType();
            return;
        }
        // The charge comes first, and a refused charge ends the purchase before the bundle is
        // handed over.
        if (!record.AddChips(-cost, true)) return;
        PushPowerupsAdd(powerupsItem);
        UpdatePowerupsInventory();
        return;
    }
    // Paid through the store: the bundle is given in the callback, and only when it reports
    // success. A BuyType other than Chip or Dollar does nothing.
    if (powerupsItem.BuyType == "Dollar") {
        services::InAppPurchManager::Instance()->Purch(
            powerupsItem.ID, services::InAppPurchManager::BuyCallback::Lambda(
                                 [this, powerupsItem](bool ok, const std::string&) {
                                     if (!ok) return;
                                     PushPowerupsAdd(powerupsItem);
                                     UpdatePowerupsInventory();
                                 },
                                 this));
    }
}

void ShopPanel::PushPowerupsAdd(const Row& powerupsItem) {
    const std::vector<ObjectType> kinds = KindsOf(powerupsItem.ID);
    // Leaving here also keeps the division below from dividing by zero.
    if (kinds.empty()) return;
    // TotalAmount is the whole bundle's count, shared equally among its kinds. Bundle 7 has three,
    // so 9 gives 3 of each; a remainder is dropped by the integer division.
    const int each = powerupsItem.TotalAmount / static_cast<int>(kinds.size());
    auto& record = data::RecordManager::Instance();
    for (ObjectType kind : kinds) record.PutInPowerupsInInventory(kind, each, false);
    // One message after the loop covers all the kinds just added.
    framework::MessageCenter::SendMessage(framework::MessageType::MsgInfo_CashAsset_PowerUpsChange);
}

// Grants a purchase by its id from the manager's table, not from a panel's copy, because no shop
// need be open. A missing table or an unknown id grants nothing.
void ShopPanel::Restory(int skuId) {
    const auto& rows = data::CSVManager::Instance().purchaseConfigs;
    if (!rows) return;
    const auto row = std::find_if(rows->begin(), rows->end(), [skuId](const Row& r) { return r.ID == skuId; });
    if (row == rows->end()) return;
    if (row->ItemType == ShopTypeName(ShopType::Chip)) data::RecordManager::Instance().AddChips(row->TotalAmount, true);
    else if (row->ItemType == ShopTypeName(ShopType::PowerUps)) PushPowerupsAdd(*row);
}

// ---------------------------------------------------------------- tabs and hints

void ShopPanel::ReferenHint() {
    // Both tabs carry a hint, and both are hidden once the record reports ads as forbidden.
    const bool showHints = !data::RecordManager::Instance().ForbiddenAds();
    UT_Helper::SetActive(_removeHint, showHints);
    if (powerupsItem_IC) UT_Helper::SetActive(powerupsItem_IC->removeHint, showHints);
}

void ShopPanel::ShowType() {
    // SetIsOn is used here and not SetIsOnWithoutNotify, because the change handler is what swaps
    // the tab contents.
    if (_chipsToggle && currentShopType() == ShopType::Chip) _chipsToggle->SetIsOn(true);
    if (_powerUpsToggle && currentShopType() == ShopType::PowerUps) _powerUpsToggle->SetIsOn(true);
    // Follows the toggle's actual state, so the buy button is right even if no change event was
    // raised.
    if (_buyBtn) UT_Helper::SetActive(_buyBtn->gameObject(), _chipsToggle && _chipsToggle->IsOn());
}

// While the flag is set, one tab change passes without a click sound and clears it; later changes
// click.
void ShopPanel::ClickSoundUnlessFirst() {
    if (!firstBanClickAudio) ClickSound();
    firstBanClickAudio = false;
}

void ShopPanel::OnChipsToggleValueChanged(bool isOn) {
    ClickSoundUnlessFirst();
    // Switching tabs can call both handlers, one turning off and one turning on. They set the two
    // contents to the same result, so their order does not matter.
    UT_Helper::SetActive(_chipsStoreUI, isOn);
    UT_Helper::SetActive(_powerupstoreUI, !isOn);
    // The shared parts belong to the tab that turns on; the one turning off must not touch them.
    if (!isOn) return;
    if (_buyBtn) UT_Helper::SetActive(_buyBtn->gameObject(), true);
    UT_Helper::SetActive(_bottom, true);
    if (!data::RecordManager::Instance().ForbiddenAds()) UT_Helper::SetActive(powerupsItem_IC->removeHint, false);
}

void ShopPanel::OnPowerUpsToggleValueChanged(bool isOn) {
    ClickSoundUnlessFirst();
    UT_Helper::SetActive(_chipsStoreUI, !isOn);
    UT_Helper::SetActive(_powerupstoreUI, isOn);
    if (!isOn) return;
    // Bundles have their own buy buttons, so the chip tab's buy button and bottom area are put
    // away.
    if (_buyBtn) UT_Helper::SetActive(_buyBtn->gameObject(), false);
    UT_Helper::SetActive(_bottom, false);
    // Changed only while ads are allowed, so a hint that ReferenHint hid for good stays hidden.
    if (!data::RecordManager::Instance().ForbiddenAds()) UT_Helper::SetActive(powerupsItem_IC->removeHint, true);
}

// ---------------------------------------------------------------- closing

void ShopPanel::OnCloseButtonClick() {
    // A second tap during the closing animation finds the shop already on its way out.
    if (inClosing) return;
    inClosing = true;
    // Scheduled with a null owner and without capturing the panel, so the action does not need the
    // shop to exist when the delay ends.
    framework::SchudleManger::Instance()->Schudle(
        nullptr,
        [] {
            if (closePanelEvent()) closePanelEvent()();
        },
        kCloseActionSeconds);
    ClickSound();
    UIManager::Instance()->Close(UIPanelType::ShopPanel, true);
}

// Locks the close button for 3 s and closes the shop after tiemn seconds. With tiemn = 5 the
// player can close it by hand from second 3, and it closes by itself at second 5 unless a purchase
// was tried.
void ShopPanel::SetAutoClose(float tiemn) {
    inAutoCloseUI = true;
    if (_closeButton) _closeButton->SetInteractable(false);
    framework::SchudleManger::Instance()->Schudle(
        this,
        [this] {
            if (_closeButton) _closeButton->SetInteractable(true);
        },
        3.0f);
    StartCoroutine("AutoClose", AutoClose(tiemn));
}

engine::Coroutine ShopPanel::AutoClose(float tiemn) {
    co_await engine::WaitForSeconds{tiemn};
    // Calls the handler directly, so it works even while the button is still locked. If the player
    // has already closed the shop, the inClosing check there stops a second close.
    if (inAutoCloseUI) OnCloseButtonClick();
}

}  // namespace lobby

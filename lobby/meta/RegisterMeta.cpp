/*
 * Makes the meta components and their node binders known to the two registries in a single call.
 * The first half ties each component type to a name, the second adds the binder of those types
 * that have one in the list. Calling a class's Binder() also builds its function-local static, so
 * this pass creates the binders before a panel asks for them. A new panel here needs a line in
 * both halves, a component without a binder only one in the first.
 */
#include "lobby/meta/RegisterMeta.h"

#include "engine/ComponentRegistry.h"
#include "framework/panels/BinderRegistry.h"
#include "lobby/meta/AchievementItem.h"
#include "lobby/meta/AchievementPanel.h"
#include "lobby/meta/AvaterManager.h"
#include "lobby/meta/AwardJackpotPanel.h"
#include "lobby/meta/AwardRankPanel.h"
#include "lobby/meta/AwardTaskPanel.h"
#include "lobby/meta/ChipsShopItem.h"
#include "lobby/meta/ChipsShopPanel.h"
#include "lobby/meta/CoinShopItem.h"
#include "lobby/meta/CoinShopPanel.h"
#include "lobby/meta/ConvertPanel.h"
#include "lobby/meta/FulfilTaskPanel.h"
#include "lobby/meta/HeadPanel.h"
#include "lobby/meta/HeadToggleItem.h"
#include "lobby/meta/KeysShopItem.h"
#include "lobby/meta/KeysShopPanel.h"
#include "lobby/meta/MsgBoxPanel.h"
#include "lobby/meta/RankingItem.h"
#include "lobby/meta/RankingPanel.h"
#include "lobby/meta/ShopChoose.h"
#include "lobby/meta/ShopItem.h"
#include "lobby/meta/SkinShopItem.h"
#include "lobby/meta/SkinShopPanel.h"
#include "lobby/meta/UserNamePanel.h"

namespace lobby {

void RegisterMeta() {
    using engine::ComponentRegistry;
    // The name is a string of its own, not derived from the type: renaming a class leaves it as it
    // is, and changing the string changes what the component is registered as. The abstract
    // RowShopPanel has no line because it cannot be created itself.
    ComponentRegistry::Register<ShopChoose>("ShopChoose");
    ComponentRegistry::Register<ChipsShopItem>("ChipsShopItem");
    ComponentRegistry::Register<CoinShopItem>("CoinShopItem");
    ComponentRegistry::Register<KeysShopItem>("KeysShopItem");
    ComponentRegistry::Register<ShopItem>("ShopItem");
    ComponentRegistry::Register<ChipsShopPanel>("ChipsShopPanel");
    ComponentRegistry::Register<CoinShopPanel>("CoinShopPanel");
    ComponentRegistry::Register<KeysShopPanel>("KeysShopPanel");
    ComponentRegistry::Register<ConvertPanel>("ConvertPanel");
    ComponentRegistry::Register<SkinShopPanel>("SkinShopPanel");
    ComponentRegistry::Register<SkinShopItem>("SkinShopItem");
    ComponentRegistry::Register<AvaterManager>("AvaterManager");
    ComponentRegistry::Register<AwardJackpotPanel>("AwardJackpotPanel");
    ComponentRegistry::Register<AwardRankPanel>("AwardRankPanel");
    ComponentRegistry::Register<AwardTaskPanel>("AwardTaskPanel");
    ComponentRegistry::Register<FulfilTaskPanel>("FulfilTaskPanel");
    ComponentRegistry::Register<AchievementPanel>("AchievementPanel");
    ComponentRegistry::Register<AchievementItem>("AchievementItem");
    ComponentRegistry::Register<RankingPanel>("RankingPanel");
    ComponentRegistry::Register<RankingItem>("RankingItem");
    ComponentRegistry::Register<HeadPanel>("HeadPanel");
    ComponentRegistry::Register<HeadToggleItem>("HeadToggleItem");
    ComponentRegistry::Register<UserNamePanel>("UserNamePanel");
    ComponentRegistry::Register<MsgBoxPanel>("MsgBoxPanel");

    using framework::BinderRegistry;
    // These have a component line above but no binder line here: ShopChoose, the chips, coin and
    // keys shop items, ShopItem, AvaterManager and AchievementItem. ShopChoose, for one, takes its
    // nodes from layout properties instead. For RankingPanel, RankingItem, SkinShopPanel and
    // SkinShopItem the reference passed is to a static that lives until the program ends.
    BinderRegistry::Add(ChipsShopPanel::Binder());
    BinderRegistry::Add(CoinShopPanel::Binder());
    BinderRegistry::Add(KeysShopPanel::Binder());
    BinderRegistry::Add(ConvertPanel::Binder());
    BinderRegistry::Add(SkinShopPanel::Binder());
    BinderRegistry::Add(SkinShopItem::Binder());
    BinderRegistry::Add(AwardJackpotPanel::Binder());
    BinderRegistry::Add(AwardRankPanel::Binder());
    BinderRegistry::Add(AwardTaskPanel::Binder());
    BinderRegistry::Add(FulfilTaskPanel::Binder());
    BinderRegistry::Add(AchievementPanel::Binder());
    BinderRegistry::Add(RankingPanel::Binder());
    BinderRegistry::Add(RankingItem::Binder());
    BinderRegistry::Add(HeadPanel::Binder());
    BinderRegistry::Add(HeadToggleItem::Binder());
    BinderRegistry::Add(UserNamePanel::Binder());
    BinderRegistry::Add(MsgBoxPanel::Binder());
}

}  // namespace lobby

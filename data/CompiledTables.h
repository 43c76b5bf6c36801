#pragma once
// The small tables fixed in the code: daily and weekly goals, the ranking rewards, the card-skin
// prices and the legacy shop catalogues. Each Init fills its table; GetEntryPtr returns the row
// or null (no log line).
#include <string>
#include <unordered_map>

#include "engine/Math.h"

namespace data {

template <typename Entry>
class CompiledTable {
public:
    const Entry* GetEntryPtr(int id) const {
        const auto it = m_kDataEntryTable.find(id);
        return it == m_kDataEntryTable.end() ? nullptr : &it->second;
    }
    size_t Count() const { return m_kDataEntryTable.size(); }

protected:
    void Add(int id, Entry entry) { m_kDataEntryTable[id] = std::move(entry); }
    std::unordered_map<int, Entry> m_kDataEntryTable;
};

struct AchievementEntry {
    int _iID = 0;
    std::string Title, Info1, Info2, IconName;
    engine::Vector2 Reward;  // x: 0 coins, 1 chips; y: amount
    int AimNumber = 0;
};
class CF_Achievements : public CompiledTable<AchievementEntry> {
public:
    using DataEntry = AchievementEntry;
    void Init();
};

struct RankAwardEntry {
    int _iID = 0;
    std::string Range;
    int Award1 = 0;  // coins
    int Award2 = 0;  // chips
};
class CF_RankAwardDaily : public CompiledTable<RankAwardEntry> {
public:
    using DataEntry = RankAwardEntry;
    void Init();
};
class CF_RankAwardWeekly : public CompiledTable<RankAwardEntry> {
public:
    using DataEntry = RankAwardEntry;
    void Init();
};
class CF_RankAwardMonthly : public CompiledTable<RankAwardEntry> {
public:
    using DataEntry = RankAwardEntry;
    void Init();
};

struct SkinShopEntry {
    int _iID = 0;
    int _Price = 0;  // negative: not for sale
};
class CF_SkinShop : public CompiledTable<SkinShopEntry> {
public:
    using DataEntry = SkinShopEntry;
    void Init();
};

struct ShopEntry {
    int _iID = 0;
    int _Num = 0;        // amount sold
    float _Price = 0;    // dollars
};
class CF_KeysShop : public CompiledTable<ShopEntry> {
public:
    using DataEntry = ShopEntry;
    void Init();
};
class CF_CoinShop : public CompiledTable<ShopEntry> {
public:
    using DataEntry = ShopEntry;
    void Init();
};
class CF_ChipsShop : public CompiledTable<ShopEntry> {
public:
    using DataEntry = ShopEntry;
    void Init();
};

}  // namespace data

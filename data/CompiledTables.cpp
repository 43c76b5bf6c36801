/*
 * Holds the literal data of the goal, ranking and shop tables and loads it into the lookup maps.
 * Each Init empties its map and adds its rows under their ids, so it has to run before lookups
 * find anything and can be repeated without leaving old rows behind. Goal texts are assembled from
 * fragments, and ranking rows get their range labels by position.
 */
#include "data/CompiledTables.h"

#include <vector>

namespace data {

namespace {
// Compact source form of a goal; CF_Achievements::Init expands it into an AchievementEntry,
// joining the text fragments and packing kind and amount into the Reward vector.
struct GoalRow {
    int id;
    const char* title;
    const char* info1Head;
    // Null when the text shows no number, as in the two goals for completing all the others.
    const char* info1Tail;
    const char* info2Head;
    const char* info2Tail;
    const char* icon;
    // Becomes Reward.x, so 0 pays coins and 1 pays chips: goal 808 with 1 and 5 pays 5 chips.
    float kind;
    float amount;
    // Also the number printed in both texts, so changing it updates the wording too. For 708 and
    // 808 it is 7, the number of other goals in the same set.
    int aim;
};

// Goal texts are "head" + N + "tail", with N the goal's target.
const GoalRow kGoals[] = {
    {801, "All good things", "Play ", " rounds of bingo (any stage)", "You have played ", " rounds of bingo today! ", "1", 0, 300, 6},
    {802, "On the board", "Daub ", " tiles(any stage)", "You have daubed ", " tiles today!", "2", 0, 300, 120},
    {803, "Powerup professional", "Use ", " Powerups(any stage)", "You have used ", " powerups today!", "3", 0, 500, 5},
    {804, "VIP Jackpot", "Play ", " rounds of any Jackpot stages", "You have played ", " jackpot rounds today!", "4", 0, 500, 6},
    {805, "Bingo Master", "Get ", " Single Bingos(any stage)", "You have got ", " Single Bingos today!", "5", 0, 600, 12},
    {806, "Doubling bingo up!", "Get ", " Double Bingos(any stage)", "You have got ", " Double Bingos today!", "6", 0, 1000, 6},
    {807, "Bingo Medals", "Get ", " triple bingo(any stage)", "You have got ", " triple bingo today!", "7", 0, 750, 3},
    {808, "Daily Goals", "Complete all daily goals ", nullptr, "You have completed all daily goals!", nullptr, "8", 1, 5, 7},
    {701, "Bingo rounds things", "Play ", " rounds of bingo (any stage)", "You have played ", " rounds of bingo this week!", "1", 0, 500, 100},
    {702, "On the daub board", "Daub ", " tiles(any stage)", "You have daubed ", " tiles this week!", "2", 0, 600, 1200},
    {703, "Powerup professional", "Use ", " Powerups(any stage)", "You have used ", " powerups this week!", "3", 0, 1000, 100},
    {704, "Jackpot Rounds", "Play ", " rounds of any Jackpot stages", "You have played ", " jackpot rounds this week!", "4", 0, 1500, 1500},
    {705, "Bingo Master", "Get ", " Single Bingos(any stage)", "You have got ", " Single Bingos this week!", "5", 0, 750, 60},
    {706, "Doubling bingo up!", "Get ", " Double Bingos(any stage)", "You have got ", " Double Bingos this week!", "6", 0, 1000, 12},
    {707, "Triple Bingos!", "Get ", " Triple Bingos(any stage)", "You have got ", " Triple Bingos this week!", "7", 0, 2000, 12},
    {708, "Weekly Goals", "Complete all weekly goals", nullptr, "You have completed all weekly goals!", nullptr, "8", 1, 24, 7},
};

// Goal 801 with aim 6 gives "Play 6 rounds of bingo (any stage)"; with a null tail the head is
// returned alone and the aim is not shown.
std::string GoalText(const char* head, const char* tail, int aim) {
    return tail ? std::string(head) + std::to_string(aim) + tail : std::string(head);
}

// Shared by the three ranking tables, each using as many labels from the front as it has awards.
const char* const kRanges[] = {"1", "2", "3", "4-10", "11-15", "15-25", "26-50", "51-75", "76-100"};

// Rows 0 upward, one per (coins, chips) pair.
std::vector<RankAwardEntry> RankRows(const std::vector<std::pair<int, int>>& awards) {
    std::vector<RankAwardEntry> rows;
    // The index is both the row id and the label position, so an award list may not be longer than
    // kRanges, which has nine labels.
    for (size_t i = 0; i < awards.size(); ++i)
        rows.push_back(RankAwardEntry{static_cast<int>(i), kRanges[i], awards[i].first, awards[i].second});
    return rows;
}

// Used by both the coin and the chip shop, matched to their amounts by index; a change here
// reprices both.
const float kShopPrices[] = {99.99f, 49.99f, 19.99f, 9.99f, 4.99f, 2.99f};
}  // namespace

void CF_Achievements::Init() {
    m_kDataEntryTable.clear();
    for (const GoalRow& g : kGoals)
        Add(g.id, AchievementEntry{g.id, g.title, GoalText(g.info1Head, g.info1Tail, g.aim),
                                   GoalText(g.info2Head, g.info2Tail, g.aim), g.icon, engine::Vector2(g.kind, g.amount),
                                   g.aim});
}

void CF_RankAwardDaily::Init() {
    m_kDataEntryTable.clear();
    // Six awards give ids 0 to 5, the last labelled "15-25".
    for (const RankAwardEntry& row : RankRows({{50000, 500}, {30000, 300}, {20000, 200}, {15000, 100}, {10000, 50}, {5000, 25}})) Add(row._iID, row);
}

void CF_RankAwardWeekly::Init() {
    m_kDataEntryTable.clear();
    // Seven awards, so the labels reach "26-50".
    for (const RankAwardEntry& row : RankRows({{100000, 1000}, {50000, 500}, {30000, 300}, {20000, 200}, {15000, 100}, {10000, 50}, {5000, 25}})) Add(row._iID, row);
}

void CF_RankAwardMonthly::Init() {
    m_kDataEntryTable.clear();
    // Nine awards use up every label; a tenth would need a new one in kRanges first.
    for (const RankAwardEntry& row : RankRows({{200000, 2000}, {120000, 1200}, {100000, 1000}, {50000, 500}, {30000, 300}, {20000, 200}, {15000, 100},
               {10000, 50}, {5000, 25}})) Add(row._iID, row);
}

void CF_SkinShop::Init() {
    m_kDataEntryTable.clear();
    // One value per skin, for ids 100 to 123 in order. Negative entries stay negative after the
    // scaling below, which keeps those skins off sale.
    const int listed[] = {0, 1000, 1500, 2000, 3000, 5000, 5500, 10000, 20000, 2500, 3500, 4500,
                          3000, 3000, 3000, 4500, -1, -1, -1, -1, -1, -1, -1, -1};
    // The stored price is five times the listed value: skin 101 is listed at 1000 and costs 5000,
    // while -1 becomes -5.
    for (int i = 0; i < 24; ++i) Add(100 + i, SkinShopEntry{100 + i, listed[i] * 5});
}

void CF_KeysShop::Init() {
    m_kDataEntryTable.clear();
    const int amounts[] = {5, 15, 30, 100, 200, 500};
    const float prices[] = {0.99f, 2.99f, 4.99f, 14.99f, 24.99f, 49.99f};
    // Amounts and prices pair up by index, so id 402 sells 30 for 4.99; both arrays must keep six
    // entries.
    for (int i = 0; i < 6; ++i) Add(400 + i, ShopEntry{400 + i, amounts[i], prices[i]});
}

void CF_CoinShop::Init() {
    m_kDataEntryTable.clear();
    const int amounts[] = {250000, 100000, 26000, 11500, 5000, 3000};
    // Index 0 is the largest pack, so id 500 sells 250000 for 99.99.
    for (int i = 0; i < 6; ++i) Add(500 + i, ShopEntry{500 + i, amounts[i], kShopPrices[i]});
}

void CF_ChipsShop::Init() {
    m_kDataEntryTable.clear();
    // Each amount is a hundredth of the coin pack at the same price, for example 2500 against
    // 250000 at 99.99.
    const int amounts[] = {2500, 1000, 260, 115, 50, 30};
    for (int i = 0; i < 6; ++i) Add(600 + i, ShopEntry{600 + i, amounts[i], kShopPrices[i]});
}

}  // namespace data

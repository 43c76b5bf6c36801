/*
 * Binds the nodes of a ranking row and fills them from one entry of a reward table. Awake finds
 * the nodes through Binder(), and Init then picks the table by type, looks up the entry by id and
 * writes medals and texts. The id does double duty: it is the table key and the zero-based place.
 */
#include "lobby/meta/RankingItem.h"

#include "data/CSVManager.h"
#include "framework/helpers/StringHelper.h"
#include "framework/panels/UT_Helper.h"

namespace lobby {

const framework::CtrlBinder<RankingItem>& RankingItem::Binder() {
    using P = RankingItem;
    static const auto binder = framework::CtrlBinder<P>("RankingItem", "Prefabs/RankingItem")
                                   .Node(&P::uiGmObjFirst, "Place/First")
                                   .Node(&P::uiGmObjSecond, "Place/Second")
                                   .Node(&P::uiGmObjThird, "Place/Third")
                                   .Node(&P::uiTextRange, "Place/Range")
                                   .Node(&P::uiTextName, "Name")
                                   .Node(&P::uiTextExperience, "Experience")
                                   .Node(&P::uiTextAwardCoin, "Coin/Value")
                                   .Node(&P::uiTextAwardChips, "Chips/Value");
    return binder;
}

namespace {
// The type numbers are the ones RankingPanel::AddItems hands on: 0, 1, 2. Another type, like an id
// the table lacks, ends in null, and Init stops there.
const data::RankAwardEntry* RowOf(int id, int type) {
    auto& csv = data::CSVManager::Instance();
    switch (type) {
        case 0: return csv.CSVRankAwardDaily.GetEntryPtr(id);
        case 1: return csv.CSVRankAwardWeekly.GetEntryPtr(id);
        case 2: return csv.CSVRankAwardMonthly.GetEntryPtr(id);
        default: return nullptr;
    }
}
}  // namespace

void RankingItem::Init(int id, int type) {
    _id = id;
    _type = type;
    const data::RankAwardEntry* row = RowOf(id, type);
    // The id and type are already stored at this point, but the medals and texts stay untouched.
    if (!row) return;
    using framework::UT_Helper;
    UT_Helper::SetActive(uiGmObjFirst, id == 0);
    UT_Helper::SetActive(uiGmObjSecond, id == 1);
    UT_Helper::SetActive(uiGmObjThird, id == 2);
    // Ids 0 to 2 have a medal, so their range is blanked; id 3, the fourth place, is the first to
    // show its Range text.
    if (uiTextRange) uiTextRange->SetText(id <= 2 ? "" : row->Range);
    if (uiTextName) uiTextName->SetText("xx");
    if (uiTextExperience) uiTextExperience->SetText("xxxx");
    if (uiTextAwardCoin) uiTextAwardCoin->SetText(framework::StringHelper::FormatCurrency(row->Award1));
    if (uiTextAwardChips) uiTextAwardChips->SetText(framework::StringHelper::FormatCurrency(row->Award2));
}

}  // namespace lobby

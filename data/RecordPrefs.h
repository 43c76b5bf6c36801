#pragma once
// Every preference key of the player record, in one table: the key, the value read when it is
// missing, and when a write reaches the preference file (at once, or with the next save of the
// store: the next flushed write, focus loss or quit). RecordManager reads and writes its
// settings only through these entries.
#include <array>
#include <string>
#include <string_view>

#include "framework/startup/SysDefine.h"

namespace data {

enum class PrefFlush {
    Now,       // the store is saved right after the write
    WithNext,  // written to the store; reaches the file with its next save
};

template <typename T>
struct RecordPref {
    std::string_view key;
    T fallback;  // read when the key is missing
    PrefFlush flush;
};

struct RecordPrefs {
    using IntPref = RecordPref<int>;
    using FloatPref = RecordPref<float>;
    using TextPref = RecordPref<std::string_view>;

    // Flags (0 or 1) and counters.
    static constexpr IntPref OpenMusic{"Option_OpenMusic", 1, PrefFlush::Now};
    static constexpr IntPref OpenSound{"Option_OpenSound", 1, PrefFlush::Now};
    static constexpr IntPref VoiceType{"Option_VoiceType", 1, PrefFlush::Now};
    static constexpr IntPref CardSizeMode{"Option_CardSizeMode", 1, PrefFlush::Now};
    static constexpr IntPref ForbiddenAds{"Option_ForbiddenAds", 0, PrefFlush::Now};
    static constexpr IntPref OpenPoweroutsUIYet{"Option_OpenPoweroutsUIYet", 0, PrefFlush::WithNext};
    static constexpr IntPref BackgroundIndex{"BackgroundIndexkey", 1, PrefFlush::Now};
    static constexpr IntPref PlayStageNumYet{"Option_PlayStageNumYet", 0, PrefFlush::Now};
    static constexpr IntPref HitCards{"Option_HitCards", 0, PrefFlush::Now};
    static constexpr IntPref PlayCards{"Option_PlayCards", 0, PrefFlush::Now};
    static constexpr IntPref RateState{"Option_RateState", 0, PrefFlush::Now};
    static constexpr IntPref AwardChipsAmount{"awardchipsamountKey", 6, PrefFlush::Now};
    static constexpr IntPref CustomaryStageIndex{"Option_CustomaryStageIndex", 0, PrefFlush::WithNext};
    // Skins: the selected id, and one bought flag per skin under the prefix + its index 0..23.
    static constexpr IntPref CurSelectSkinIndex{"Option_CurSelectSkinIndex", framework::SysDefine::ShopSkinIndexDefault,
                                                PrefFlush::WithNext};
    static constexpr IntPref SkinDataPrefix{"Option_SkinDataPrefix", 0, PrefFlush::WithNext};
    // Values of other kinds.
    static constexpr FloatPref HatchIntervalTime{"Option_HatchIntervalTime", framework::SysDefine::HatchIntervalTimeDefault,
                                                 PrefFlush::WithNext};
    static constexpr TextPref FreeBonusTime{"Option_FreeBonusTime", "-1", PrefFlush::WithNext};
    static constexpr TextPref UserId{"Option_UserId", "", PrefFlush::WithNext};
    static constexpr TextPref UserName{"Option_UserName", "", PrefFlush::WithNext};
    // Per stage, under the stage id's decimal text followed by the suffix.
    static constexpr IntPref BetIndexSuffix{"betindexkey", 1, PrefFlush::WithNext};
    static constexpr IntPref CardIndexSuffix{"cardindexkey", 1, PrefFlush::WithNext};
    // Free keys (GetKeyValue / SetKeyValue): the key is the caller's.
    static constexpr IntPref FreeKey{"", 0, PrefFlush::Now};

    // Every fixed key and prefix above, for checks that no two entries share one.
    static constexpr std::array<std::string_view, 21> AllKeys{
        OpenMusic.key, OpenSound.key, VoiceType.key, CardSizeMode.key, ForbiddenAds.key,
        OpenPoweroutsUIYet.key, BackgroundIndex.key, PlayStageNumYet.key, HitCards.key, PlayCards.key,
        RateState.key, AwardChipsAmount.key, CustomaryStageIndex.key, CurSelectSkinIndex.key,
        SkinDataPrefix.key, HatchIntervalTime.key, FreeBonusTime.key, UserId.key, UserName.key,
        BetIndexSuffix.key, CardIndexSuffix.key};
};

}  // namespace data

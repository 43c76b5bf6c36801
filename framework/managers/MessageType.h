/*
 * Topic values that MessageCenter uses as keys of its listener map. Each number is written out, so
 * adding an entry in the middle leaves the others' values unchanged.
 */
#pragma once
// The kinds of message carried by MessageCenter.
#include <cstdint>

namespace framework {

enum class MessageType : int32_t {
    None = 0,
    MsgType_Avater = 1,
    MsgType_CardSizeChange = 2,
    MsgInfo_GotAward_GooseFood = 3,
    MsgInfo_CheckBingo_LockLimit = 4,
    MsgType_ServerTimeFresh = 5,
    MsgInfo_CashAsset_ChipsChange = 6,
    MsgInfo_CashAsset_PowerUpsChange = 7,
    MsgInfo_CashAsset_ExpChange = 8,
    GuideOfGetBingo = 9,
    AdsGetChips = 10,
    ReloadGoosery = 11,
    DebugRate = 12,
};

}  // namespace framework

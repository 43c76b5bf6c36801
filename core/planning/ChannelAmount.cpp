/*
 * Maps channel numbers 0 to 4 onto the five named counters through Slot, so the getter, the
 * setters and RandomRange share one lookup, and a channel outside that range reads as 0 and writes
 * nothing.
 */
#include "core/planning/ChannelAmount.h"

#include "framework/helpers/RandTools.h"

namespace core {

using framework::RandTools;

ChannelAmount ChannelAmount::RandomRange(const ChannelAmount& c1, const ChannelAmount& c2) {
    ChannelAmount result;
    for (int ch = 0; ch < 5; ++ch) result.SetAmount(ch, RandTools::GetSimpleRandomRange(c1.GetAmount(ch), c2.GetAmount(ch)));
    return result;
}

int* ChannelAmount::Slot(int channelIndex) {
    switch (channelIndex) {
        case 0: return &b;
        case 1: return &i;
        case 2: return &n;
        case 3: return &g;
        case 4: return &o;
        default: return nullptr;
    }
}

int ChannelAmount::GetAmount(int channelIndex) const {
    // Slot is non-const because the setters write through its pointer; here the pointer is only
    // read.
    const int* slot = const_cast<ChannelAmount*>(this)->Slot(channelIndex);
    return slot ? *slot : 0;
}

void ChannelAmount::AddAmount(int channelIndex, int addValue) {
    if (int* slot = Slot(channelIndex)) *slot += addValue;
}

void ChannelAmount::SetAmount(int channelIndex, int v) {
    if (int* slot = Slot(channelIndex)) *slot = v;
}

}  // namespace core

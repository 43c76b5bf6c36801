#pragma once

namespace core {

// One count per card column (b, i, n, g, o), for the column-based card generator.
class ChannelAmount {
public:
    int b = 0, i = 0, n = 0, g = 0, o = 0;

    ChannelAmount() = default;
    ChannelAmount(int b_, int i_, int n_, int g_, int o_) : b(b_), i(i_), n(n_), g(g_), o(o_) {}

    friend ChannelAmount operator+(const ChannelAmount& x, const ChannelAmount& y) {
        return {x.b + y.b, x.i + y.i, x.n + y.n, x.g + y.g, x.o + y.o};
    }
    // Every channel uniform between the two amounts' counts, both included (engine generator).
    static ChannelAmount RandomRange(const ChannelAmount& c1, const ChannelAmount& c2);
    // 0 for a channel outside 0-4; the setters ignore such a channel.
    int GetAmount(int channelIndex) const;
    void AddAmount(int channelIndex, int addValue);
    void SetAmount(int channelIndex, int v);

private:
    int* Slot(int channelIndex);
};

}  // namespace core

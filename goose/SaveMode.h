#pragma once
// The rescue state of the goose as the screens see it, made fresh for every query. Both flags
// false: the goose is tended normally.
namespace goose {

struct SaveMode {
    bool isVideoAds = false;  // rescue by a rewarded video or by the sun-rescue purchase
    bool isCost = false;      // rescue only by the rescue purchase
};

}  // namespace goose

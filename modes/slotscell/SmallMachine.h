#pragma once
// The slot machine view beside a Slots Cell card: the lever, three reels and the highlight over
// them. A spin pulls the lever, spins every reel, lands them one after another on the stops it
// was given and then reports its end (2.46 s in all). One spin runs at a time.
#include <functional>
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/anim/Animation.h"
#include "modes/slotscell/SmallLineLess.h"
#include "modes/slotscell/SmallMachineCtrl_Base.h"
#include "modes/slotscell/Slots.h"

namespace modes {

class SmallMachine : public SmallMachineCtrl_Base {
public:
    static constexpr float kLeverSeconds = 0.38f;
    static constexpr float kSpinSeconds = 1.0f;
    static constexpr float kReelStopGap = 0.2f;
    static constexpr float kEndSeconds = 0.48f;
    static inline const std::string kLeverClip = "LoadingUIBar";

    // Sharp symbol pictures (one named after each symbol) and motion-blurred ones (may be empty).
    std::vector<std::string> reelSprites;
    std::vector<std::string> blurSprites;
    std::vector<SmallLineLess*> smallLineLess;
    engine::Animation* _barAnimation = nullptr;
    std::vector<StopList> stopIconAll;
    std::function<void()> overEndReel;

    void ApplyProperties(const nlohmann::json& properties) override;

    void InitReel();
    void SetReelLight(bool states);
    void StartSpin(const std::vector<StopList>& stopIcon, std::function<void()> overEnd);

    // The sharp picture of a symbol name ("" when there is none); a random one for an empty name.
    std::string GetRealImage(const std::string& name) const;
    std::string GetFakeImage() const;
    std::vector<std::string> GetEnterGameLogo(int lineId, int LineCount) const;
    engine::RectTransform* bar() const { return _bar; }

protected:
    virtual engine::Coroutine StopSpinSequence();
};

}  // namespace modes

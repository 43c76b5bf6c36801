#pragma once
// One reel of the slot machine view: a column of symbol images that scrolls downward while the
// reel spins, recycling the bottom image to the top. When told to stop it lands exactly
// NextUnit symbol steps further, the recycled images showing the stop list's entries 0, 1, 2, 0,
// so the landed reel reads entry 0, entry 2, entry 1 from top to bottom and its middle row is
// the centre line's symbol. The landing always finishes every recycle it owes, at any frame rate:
// the picture at rest is the stop list that pays.
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "modes/slotscell/Slots.h"

namespace modes {

class SmallMachine;

class SmallLineLess : public engine::Component {
public:
    static constexpr float kSpinSpeed = 2000.0f;
    static constexpr float kLandSeconds = 0.15f;

    float m_Space = 0.0f;
    int m_ReelID = 0;
    bool m_IsSpinning = false;
    bool m_SpinLogos = false;
    float m_TempY = 0.0f;
    float m_ReelSpeed = 0.0f;
    float NextY = 0.0f;
    int m_LogoCount = 3;
    int childCountInLogicBack = 1;
    bool SearchRealLogo = false;
    int m_RealIndex = 0;
    float m_TargetY = 0.0f;
    float NextUnit = 4.0f;
    float LocalYorientationEffect = 10.0f;
    SmallMachine* smallMachine = nullptr;
    std::vector<engine::Image*> symbols;
    StopList endViewSymbolName;

    void InitReel(int reelID, int logoCount, int inConfigPushChildCount, SmallMachine* machine);
    void Spin();
    void Stop(const StopList& endInfo);

    // The symbols shown from top to bottom, as picture names.
    std::vector<std::string> ShownSprites() const;

protected:
    void Update() override;

private:
    void CreateReelSimple();
    void InitEnterGameLogo();
    // Advances the reel by this frame's scaled time and places its symbols.
    void Advance(float seconds);
    // Recycles every symbol the running offset has passed; while landing, never more than the
    // landing owes.
    void CatchUpRecycles();
    void RefreshNewLogos();
    void RefreshLogosPosition();
    void OnLogosStoped();

    int recyclesOwed_ = 0;  // while landing: recycles still to come
};

}  // namespace modes

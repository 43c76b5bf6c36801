#pragma once
// The countdown overlay of the play screen (panel CountDownUI): the big 3, 2, 1 and go before
// the first ball, and ready and go before bought extra balls. The top bar drives it step by step.
#include "screens/play/CountDownUICtrl_Base.h"

namespace screens {

class CountDownUI : public CountDownUICtrl_Base {
public:
    // Opens the overlay through the panel manager and binds its nodes; null when it cannot open.
    static CountDownUI* OpenCountDownUI();

    void Init() { FindObjs(); }
    // Steps 0-3 show 3, 2, 1, go (with their sounds); any other step only hides ready.
    void PlayCountDown(int step);
    void ShowReady();
    void ShowGo();
    // Closes the overlay with its closing animation.
    void Close();

    // The pop-in: scale 4 down to 1 in 0.4 s.
    static constexpr float kPopInSeconds = 0.4f;

private:
    void ShowOnly(engine::GameObject* shown);
    static void PopIn(engine::GameObject* node);
};

}  // namespace screens

#pragma once
// The loading screen: a bar that fills evenly over maxWaitTime seconds of scaled frame time and
// then hands over. It stands still ("0%") until the first-run terms are accepted (at once when
// they were accepted before); while it runs it shows timer / maxWaitTime x 0.9 as its fill and
// that share as a whole percentage, so it never reads more than 89% before it ends. It ends when
// the time is up or when the progress test (if any) says so: "100%" and a full bar, and one
// second later onOverLoading runs and the panel closes with its closing animation.
#include <functional>

#include "lobby/start/LoadingPanelCtrl_Base.h"

namespace lobby {

class LoadingPanel : public LoadingPanelCtrl_Base {
public:
    // Its Update asks for frames until the loading ends.
    LoadingPanel() { AsksForItsFrames(); }

    float maxWaitTime = 0;                // seconds the bar takes
    std::function<bool()> progessOver;    // ends loading early when it returns true; may be empty
    std::function<void()> onStartLoading;  // kept, never run
    std::function<void()> onOverLoading;  // run one second after the bar is full
    bool endCheck = true;                 // the bar stands still (before acceptance, after the end)
    float timer = 0;                      // seconds since the bar started

    // Opens the loading panel, keeps the arguments, and shows the terms overlay under the UI
    // root; the bar starts when the terms are accepted. Null when the layout is missing.
    static LoadingPanel* ShowLoading(float maxWaitTime, std::function<bool()> progessOver,
                                     std::function<void()> onStartLoading, std::function<void()> onOverLoading);

    void DoEndLoading();
    bool MeetProgessEvent() const;
    bool OverstepMaxTime() const;
    // Shortens the bar to one second (the argument is not read).
    void SetForceQuitLoading(float waitTime);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowShare(float share, int percent);
    void FinishLoading();
    int shownPercent_ = -1;  // the percentage on the text, so it is only set when it changes
};

}  // namespace lobby

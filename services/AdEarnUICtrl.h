#pragma once
// The earn-chips panel: one chip per watched rewarded video. It checks for a ready video for up
// to loadAdOutTime seconds, shows the watch button only while one is ready, and after each video
// requests the next and checks again. Nothing in the game opens it; its close button closes it.
#include <functional>

#include "services/EarnChipsPanelCtrl_Base.h"

namespace services {

class AdEarnUICtrl : public EarnChipsPanelCtrl_Base {
public:
    // Its Update asks for frames while it waits for a video.
    AdEarnUICtrl() { AsksForItsFrames(); }

    enum class VideoState { None = 0, LoadFinish = 1, Loading = 2, NoVideo = 3 };

    bool isCheckVideo = true;
    float loadAdOutTime = 6.0f;

    void InitWatchVdioButton(VideoState videoState);
    void LoadVideoAdTimeOut();
    void OnWatchAdClick() override;
    void OnCloseClick() override;
    void LocalCheckInstall();
    void InitUI() { LocalCheckInstall(); }
    VideoState GetVideoLoadState();
    void InitIcons() {}

    // The install reward the lobby offers (filled by the lobby; held per engine). Unset: 0.
    static std::function<int()>& InstallReward();

protected:
    // The panel binds its widgets and wires its buttons when it is created.
    void Awake() override {
        FindObjs();
        InitUIEvent();
    }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnVideoResult(bool isReward);
    void GrantOneChip();
    void CheckAgain();
    void ScheduleTimeOut();
};

}  // namespace services

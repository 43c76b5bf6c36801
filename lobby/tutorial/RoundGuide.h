#pragma once
// The tutorial's side of the first round, as the play screen asks for it: step 3's cell
// highlight (opened once per round, pointed at each guided cell, hidden between them) and
// step 4's bingo bubble.
#include "engine/Object.h"
#include "screens/play/PlayScreenHooks.h"

namespace lobby {

class GuideHintGamePanelUI;

class RoundGuide : public screens::IRoundGuide {
public:
    int GuideIndex() const override;
    bool OpenCellHint() override;
    void ShowCellHint(bool shown) override;
    void StartCellHint(engine::RectTransform* cell, std::function<void()> onTap) override;
    void EndCellHint() override;
    bool StartEndGameHint(std::function<void()> onConfirm) override;

private:
    engine::Ref<GuideHintGamePanelUI> cellHint_;
};

}  // namespace lobby

#pragma once
// The Fly To Sky view over a card's cells. Every daubed cell leaves an arrow where it was: a
// small arrow of its own, or, when it touches daubed cells of its column, a merged arrow over
// the whole run of touching rows (merged arrows are drawn over the small ones and are never
// removed; one that grows over another leaves the other beneath it). The balloon stands in the
// card's bottom strip and flies off when a column is full. The card drives the view.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/views/LC_Cell.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/ui/Image.h"
#include "modes/flytosky/FlyToSkyModeUICtrl_Base.h"

namespace modes {

class FlyToSkyModeUI : public FlyToSkyModeUICtrl_Base {
public:
    static inline const std::string kStandAnimation = "stand";
    static inline const std::string kFlyAnimation = "fly";
    static inline const std::string kFlyRoutine = "DoFly";
    static constexpr float kArrowSeconds = 0.58f;

    // The card's win check, called with true when the balloon has flown.
    using CheckBingoAction = std::function<void(bool forceBingo)>;

    struct CellHelper {
        int rowId = 0;
        engine::Ref<engine::Image> smallCellImage;
        engine::Ref<core::LC_Cell> lC_Cell;
    };
    struct GrowArrowHelper {
        std::vector<int> rowId;  // the rows the merged arrow covers
        engine::Ref<engine::Image> growImage;
    };
    using Run = std::vector<CellHelper>;

    engine::Ref<engine::Image> growArrow_CellImage;
    std::vector<engine::Ref<engine::Image>> growArrowImageList;
    engine::Ref<engine::ArmatureComponent> balloonArmature;
    std::map<int, std::vector<CellHelper>> dict_SmallCellArrow;     // column -> its daubed cells
    std::map<int, std::vector<GrowArrowHelper>> dict_GrowArrowImage;  // column -> its merged arrows

    // Binds the children, takes the balloon, hides the images under "GrowArrowList" and the
    // arrow template.
    void Init();
    // Records a daubed cell and draws its arrow; the number of daubed cells now recorded in its
    // column.
    int ShowCellArrow(core::LC_Cell* lC_Cell);
    // Merges the run of touching daubed rows of column colId that holds the cell, if the run has
    // two or more rows; whether that happened. Sorts the column's cells by row.
    bool CheckCanMerge(core::LC_Cell* lC_Cell, int colId);
    // Grows the merged arrow of a run: the column's first merged arrow sharing a row with the run
    // is extended over it, else a new one grows up from the run's lowest cell.
    void DoGrowBigArrow(int colId, const Run& canMergeImage);
    // True when no merged arrow of the column covers a row of the run; otherwise false, with the
    // first such arrow's index in `meet`.
    bool NotCoverRowId(int colId, const Run& canMergeImage, size_t& meet) const;
    // rowIdHad with the run's rows added, each row once.
    static std::vector<int> CaluateRowId(const Run& canMergeImage, const std::vector<int>& rowIdHad);
    // Where a new merged arrow starts: the run's last (lowest on the card) small arrow.
    static engine::Vector2 GetGrowArrowStartPos(const Run& canMergeImage);
    // The run's merged arrow: x of its first small arrow, y half-way between its first and last.
    static engine::Vector2 GetCenterPos(const Run& canMergeImage);
    // The run's merged arrow: the width of its first small arrow, the heights of all added up.
    static engine::Vector2 GetSizeDelta(const Run& canMergeImage);
    // Starts the flight; at its end checkBingo(true).
    void ShowMergeAfterBingo(CheckBingoAction checkBingo);

    // The column's daubed cells (empty for a column without any).
    const std::vector<CellHelper>& SmallArrows(int colId) const;
    const std::vector<GrowArrowHelper>& GrowArrows(int colId) const;

protected:
    // The balloon stands from the view's first active frame.
    void Start() override;

private:
    void TakeBalloon();
    engine::Image* NewArrow(engine::GameObject* parent) const;
    void StretchArrow(engine::Image* image, engine::Vector2 to, engine::Vector2 size) const;
    engine::Coroutine DoFly(CheckBingoAction checkBingo);
};

}  // namespace modes

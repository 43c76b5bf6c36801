/*
 * Draws an arrow for each daubed cell and joins the arrows of neighbouring rows into one long
 * arrow per run. Two maps keyed by column hold the state: the daubed cells, and the long arrows
 * with the rows they cover. ShowCellArrow records a cell, CheckCanMerge looks for the run around
 * it, and DoGrowBigArrow creates or stretches the long arrow. Init must come first because it
 * binds the nodes and the arrow template. After a bingo the balloon's flight plays and then the
 * caller's check is run.
 */
#include "modes/flytosky/FlyToSkyModeUI.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "framework/helpers/ArrayHelper.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"

namespace modes {

using framework::UT_Helper;

namespace {
// Shared empty lists let the lookups at the end of the file return a reference for a column that
// has no entry.
const std::vector<FlyToSkyModeUI::CellHelper> kNoCells;
const std::vector<FlyToSkyModeUI::GrowArrowHelper> kNoArrows;

engine::RectTransform* RectOf(const engine::Ref<engine::Image>& image) {
    return image.Get() ? &image->gameObject()->Rect() : nullptr;
}
}  // namespace

void FlyToSkyModeUI::Init() {
    FindObjs();
    TakeBalloon();
    growArrowImageList.clear();
    if (_growArrowList)
        for (size_t i = 0; i < _growArrowList->ChildCount(); ++i)
            if (auto* image = _growArrowList->Child(i)->GetComponent<engine::Image>()) {
                image->gameObject()->SetActive(false);
                growArrowImageList.emplace_back(image);
            }
    growArrow_CellImage = _growArrow_Cell ? _growArrow_Cell->GetComponent<engine::Image>() : nullptr;
    // The template itself stays hidden; its copies are switched on one by one as they are needed.
    UT_Helper::SetActive(_growArrow_Cell, false);
    dict_SmallCellArrow.clear();
    dict_GrowArrowImage.clear();
}

void FlyToSkyModeUI::TakeBalloon() {
    // Start can get here before Init has bound the nodes, so they are bound on demand.
    if (!_balloonArmature) FindObjs();
    balloonArmature = _balloonArmature ? _balloonArmature->GetComponent<engine::ArmatureComponent>() : nullptr;
}

void FlyToSkyModeUI::Start() {
    if (!balloonArmature) TakeBalloon();
    if (engine::ArmatureComponent* balloon = balloonArmature.Get()) balloon->Play(kStandAnimation);
}

engine::Image* FlyToSkyModeUI::NewArrow(engine::GameObject* parent) const {
    const engine::Image* tmpl = growArrow_CellImage.Get();
    if (!tmpl || !parent) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*tmpl->gameObject(), parent, false);
    return copy->GetComponent<engine::Image>();
}

int FlyToSkyModeUI::ShowCellArrow(core::LC_Cell* lC_Cell) {
    if (!lC_Cell) return 0;
    const int col = lC_Cell->m_col;
    const int row = lC_Cell->m_row;
    engine::Image* arrow = NewArrow(_smallCell);
    if (arrow) {
        // Hidden until the merge check is done, so a cell that joins a run never flashes its own
        // small arrow. Its position is still needed, because the long arrow is measured from the
        // small ones.
        arrow->gameObject()->SetActive(false);
        arrow->gameObject()->Rect().SetPosition(lC_Cell->transform().Position());
    }
    std::vector<CellHelper>& cells = dict_SmallCellArrow[col];
    // The cell is recorded even without an arrow image, so runs and the returned count still take
    // it in.
    cells.push_back({row, arrow, lC_Cell});
    if (!CheckCanMerge(lC_Cell, col) && arrow) {
        arrow->gameObject()->SetActive(true);
        engine::Tweens::Scale(&arrow->gameObject()->Rect(), engine::Vector2{1.0f, 1.0f}, kArrowSeconds)
            .From(engine::Vector2{0.0f, 0.0f})
           .SetEase(engine::Ease::OutBounce);
    }
    // The count of recorded cells in this column, the new one included.
    return static_cast<int>(dict_SmallCellArrow[col].size());
}

bool FlyToSkyModeUI::CheckCanMerge(core::LC_Cell* lC_Cell, int colId) {
    if (!lC_Cell) return false;
    const int currentRow = lC_Cell->m_row;
    std::vector<CellHelper>& cells = dict_SmallCellArrow[colId];
    if (cells.size() < 2) return false;
    // Sorts the stored list in place by row, which the search for consecutive rows depends on.
    framework::ArrayHelper::AscendOrderBy(cells, [](const CellHelper& c) { return c.rowId; });
    // Runs of consecutive rows; only the run holding the new cell can have changed.
    Run run;
    // The extra pass at i == size closes the last run. With rows 0, 1, 3, 4 and 4 as the new one,
    // the gap at 3 ends the run 0, 1, which is dropped for lacking row 4; the extra pass then
    // closes 3, 4 and merges it.
    for (size_t i = 0; i <= cells.size(); ++i) {
        const bool runEnds = i == cells.size() || (!run.empty() && cells[i].rowId != run.back().rowId + 1);
        if (runEnds && !run.empty()) {
            const bool holdsCurrent =
                std::any_of(run.begin(), run.end(), [&](const CellHelper& c) { return c.rowId == currentRow; });
            if (run.size() >= 2 && holdsCurrent) {
                DoGrowBigArrow(colId, run);
                return true;
            }
            run.clear();
        }
        if (i < cells.size()) run.push_back(cells[i]);
    }
    return false;
}

void FlyToSkyModeUI::DoGrowBigArrow(int colId, const Run& canMergeImage) {
    if (canMergeImage.empty()) return;
    const engine::Vector2 target = GetCenterPos(canMergeImage);
    const engine::Vector2 size = GetSizeDelta(canMergeImage);
    std::vector<GrowArrowHelper>& arrows = dict_GrowArrowImage[colId];
    size_t meet = 0;
    // No long arrow shares a row with this run, so a new one starts at the run's last cell and
    // stretches towards its centre. Otherwise `meet` is the index of the first arrow that does, in
    // this same list.
    if (NotCoverRowId(colId, canMergeImage, meet)) {
        engine::Image* image = NewArrow(_bigCell);
        if (!image) return;
        image->gameObject()->Rect().SetPosition(GetGrowArrowStartPos(canMergeImage));
        image->gameObject()->SetActive(true);
        StretchArrow(image, target, size);
        arrows.push_back({CaluateRowId(canMergeImage, {}), image});
        return;
    }
    GrowArrowHelper& arrow = arrows[meet];
    // The rows already covered are kept and the new ones added: an arrow over 1, 2 that meets the
    // run 1, 2, 3 then covers 1, 2, 3.
    arrow.rowId = CaluateRowId(canMergeImage, arrow.rowId);
    engine::Image* image = arrow.growImage.Get();
    if (!image) return;
    image->gameObject()->SetActive(true);
    StretchArrow(image, target, size);
    // Two long arrows in a five-row column can only cover rows 0, 1 and 3, 4, and a daub in row 2
    // joins them into a run of five. Just one of the two is stretched, so it is moved to the end
    // to be drawn over the other.
    if (canMergeImage.size() >= 5) image->gameObject()->SetAsLastSibling();
}

void FlyToSkyModeUI::StretchArrow(engine::Image* image, engine::Vector2 to, engine::Vector2 size) const {
    engine::RectTransform* rect = &image->gameObject()->Rect();
    // A new stretch replaces one still running, so the arrow ends on the latest run.
    engine::Tweens::Kill(rect);
    engine::Tweens::MoveIn(rect, &transform(), to, kArrowSeconds);
    engine::Tweens::Size(rect, size, kArrowSeconds);
}

bool FlyToSkyModeUI::NotCoverRowId(int colId, const Run& canMergeImage, size_t& meet) const {
    const std::vector<GrowArrowHelper>& arrows = GrowArrows(colId);
    for (size_t i = 0; i < arrows.size(); ++i)
        for (const CellHelper& cell : canMergeImage)
            if (std::find(arrows[i].rowId.begin(), arrows[i].rowId.end(), cell.rowId) != arrows[i].rowId.end()) {
                meet = i;
                return false;
            }
    return true;
}

std::vector<int> FlyToSkyModeUI::CaluateRowId(const Run& canMergeImage, const std::vector<int>& rowIdHad) {
    std::vector<int> rows = rowIdHad;
    for (const CellHelper& cell : canMergeImage)
        if (std::find(rows.begin(), rows.end(), cell.rowId) == rows.end()) rows.push_back(cell.rowId);
    return rows;
}

engine::Vector2 FlyToSkyModeUI::GetGrowArrowStartPos(const Run& canMergeImage) {
    // The run is sorted, so its last cell is the one with the highest row.
    const engine::RectTransform* last = canMergeImage.empty() ? nullptr : RectOf(canMergeImage.back().smallCellImage);
    return last ? last->Position() : engine::Vector2{};
}

engine::Vector2 FlyToSkyModeUI::GetCenterPos(const Run& canMergeImage) {
    if (canMergeImage.empty()) return {};
    const engine::RectTransform* first = RectOf(canMergeImage.front().smallCellImage);
    const engine::RectTransform* last = RectOf(canMergeImage.back().smallCellImage);
    if (!first || !last) return {};
    // Halfway between the first and last cells: heights of 200 and 80 give 140. The x of the first
    // cell serves for all, as a run lies in one column.
    return {first->Position().x, (first->Position().y + last->Position().y) / 2.0f};
}

engine::Vector2 FlyToSkyModeUI::GetSizeDelta(const Run& canMergeImage) {
    if (canMergeImage.empty()) return {};
    const engine::RectTransform* first = RectOf(canMergeImage.front().smallCellImage);
    if (!first) return {};
    float height = 0.0f;
    // Adds up the small arrows' own heights, so three of 60 give 180; any space between the cells
    // is not counted.
    for (const CellHelper& cell : canMergeImage)
        if (const engine::RectTransform* rect = RectOf(cell.smallCellImage)) height += rect->SizeDelta().y;
    return {first->SizeDelta().x, height};
}

void FlyToSkyModeUI::ShowMergeAfterBingo(CheckBingoAction checkBingo) {
    StartCoroutine(kFlyRoutine, [this, checkBingo]() -> engine::Coroutine { return DoFly(checkBingo); });
}

engine::Coroutine FlyToSkyModeUI::DoFly(CheckBingoAction checkBingo) {
    // Without a balloon the wait is zero seconds and the check still follows.
    float duration = 0.0f;
    if (engine::ArmatureComponent* balloon = balloonArmature.Get()) {
        balloon->Play(kFlyAnimation, 1);
        duration = balloon->Duration(kFlyAnimation);
    }
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::balloon_fly);
    co_await engine::WaitForSeconds{duration};
    // The callback is a by-value parameter, so it lives in the coroutine's frame across the wait.
    // It gets true, the value that stands for a forced bingo on the cards.
    if (checkBingo) checkBingo(true);
}

const std::vector<FlyToSkyModeUI::CellHelper>& FlyToSkyModeUI::SmallArrows(int colId) const {
    const auto it = dict_SmallCellArrow.find(colId);
    // Uses find and not the index operator, so asking about an untouched column adds no entry.
    return it == dict_SmallCellArrow.end() ? kNoCells : it->second;
}

const std::vector<FlyToSkyModeUI::GrowArrowHelper>& FlyToSkyModeUI::GrowArrows(int colId) const {
    const auto it = dict_GrowArrowImage.find(colId);
    // Both branches are const lists of the same type, so the reference is to a stored list and not
    // to a temporary copy.
    return it == dict_GrowArrowImage.end() ? kNoArrows : it->second;
}

}  // namespace modes

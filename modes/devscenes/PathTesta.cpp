/*
 * Tries out the ring query on a board of point buttons. Start pairs every grid point with a button
 * and gives that button a click callback. ClickSelf then sets the start and the end point by
 * turns, and Update maps three keys to ShowRing, which tints the points found around the end
 * point.
 */
#include "modes/devscenes/PathTesta.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace modes {

namespace {
const engine::Color kFree = engine::Color::White();
const engine::Color kGrey{0.45f, 0.47f, 0.52f, 1.0f};
const engine::Color kStart{0.35f, 0.85f, 0.45f, 1.0f};
const engine::Color kEnd{1.0f, 0.55f, 0.25f, 1.0f};
}  // namespace

void PathTesta::Start() {
    isStart = true;
    for (PointInfo* info : gameObject()->GetComponentsInChildren<PointInfo>(true)) pointInfos.emplace_back(info);
    const size_t needed = static_cast<size_t>(kSide * kSide);
    // A short board returns before the grid and the callbacks exist, so no end point can be chosen
    // and the keys stay idle too.
    if (pointInfos.size() < needed) {
        engine::Log::Error("PathTesta: the board holds " + std::to_string(pointInfos.size()) + " points, not " +
                           std::to_string(needed));
        return;
    }
    // Buttons are taken x first: point (2, 3) is button 23. The loop below has to use the same
    // formula.
    aStarPoints = AStarGrid(kSide, kSide, [this](int x, int y) {
        return pointInfos[static_cast<size_t>(x * kSide + y)]->gameObject();
    });
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) {
            AStarPoint* point = aStarPoints.At(x, y);
            pointInfos[static_cast<size_t>(x * kSide + y)]->callback = [this, point](PointInfo*) { ClickSelf(point); };
        }
    }
}

void PathTesta::ClickSelf(AStarPoint* point) {
    if (!point) return;
    if (isStart) {
        // A new start clears the rings shown so far; the end point stays until the next click.
        for (AStarPoint& each : aStarPoints) Mark(&each, kFree);
        startPoint = point;
        // The loop has just whitened the old end point as well. The start is marked last, so its
        // colour wins when both are one point.
        if (endPoint) Mark(endPoint, kEnd);
        Mark(point, kStart);
    } else {
        endPoint = point;
        Mark(point, kEnd);
    }
    isStart = !isStart;
}

void PathTesta::Update() {
    if (engine::Input::LetterPressedThisFrame('q')) ShowRing(1);
    if (engine::Input::LetterPressedThisFrame('w')) ShowRing(2);
    if (engine::Input::LetterPressedThisFrame('e')) ShowRing(3);
}

void PathTesta::ShowRing(int distance) {
    if (!endPoint) return;
    for (AStarPoint* point : aStarAlgorithmEx.FindSurroundPointsByMapOfDistance(*endPoint, aStarPoints, distance))
        Mark(point, kGrey);
}

void PathTesta::Mark(AStarPoint* point, engine::Color colour) {
    engine::GameObject* view = point->gameObject.Get();
    if (auto* image = view ? view->GetComponent<engine::Image>() : nullptr) image->SetColor(colour);
}

}  // namespace modes

/*
 * Runs a spin as one timed coroutine and supplies the pictures the reels show. StartSpin stores
 * the stops and the callback, the sequence starts the reels together and stops them in turn, and a
 * reel asks back for a picture whenever it recycles an image. ApplyProperties has to fill the
 * sprite lists before InitReel, which already draws the opening faces from them.
 */
#include "modes/slotscell/SmallMachine.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/panels/UT_Helper.h"
#include "modes/frame/LayoutLists.h"

namespace modes {

namespace {
constexpr size_t kMaxMachineSprites = 64;

const std::string& Pick(const std::vector<std::string>& list) {
    static const std::string none;
    // The integer upper bound is exclusive, so the index stays below the size. The static string
    // keeps the returned reference valid for an empty list.
    return list.empty() ? none : list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void SmallMachine::ApplyProperties(const nlohmann::json& properties) {
    if (!properties.is_object()) return;
    reelSprites = LayoutStringList(properties, "reelSprites", kMaxMachineSprites, "SmallMachine");
    blurSprites = LayoutStringList(properties, "blurSprites", kMaxMachineSprites, "SmallMachine");
}

void SmallMachine::InitReel() {
    FindObjs();
    smallLineLess = _reels ? _reels->gameObject()->GetComponentsInChildren<SmallLineLess>(true) : std::vector<SmallLineLess*>{};
    // A reel's place in this list is also its index into the stop lists. The 1 is odd, as
    // CreateReelSimple demands.
    for (size_t k = 0; k < smallLineLess.size(); ++k) smallLineLess[k]->InitReel(static_cast<int>(k), 3, 1, this);
    _barAnimation = _bar ? _bar->gameObject()->GetComponent<engine::Animation>() : nullptr;
    SetReelLight(false);
}

void SmallMachine::SetReelLight(bool states) {
    if (_reelsLight) framework::UT_Helper::SetActive(_reelsLight->gameObject(), states);
}

void SmallMachine::StartSpin(const std::vector<StopList>& stopIcon, std::function<void()> overEnd) {
    // Kept in members because the coroutine reads them after this call has returned; a second call
    // before the end would replace both.
    stopIconAll = stopIcon;
    overEndReel = std::move(overEnd);
    StartCoroutine([this] { return StopSpinSequence(); });
}

engine::Coroutine SmallMachine::StopSpinSequence() {
    if (_barAnimation) _barAnimation->Play(kLeverClip);
    co_await engine::WaitForSeconds{kLeverSeconds};
    for (SmallLineLess* reel : smallLineLess) reel->Spin();
    co_await engine::WaitForSeconds{kSpinSeconds};
    for (size_t k = 0; k < smallLineLess.size(); ++k) {
        smallLineLess[k]->Stop(k < stopIconAll.size() ? stopIconAll[k] : StopList{});
        // The 0.2 s gap outlasts the 0.15 s landing, so a reel normally rests before the next one
        // is stopped. Three reels take 0.38 + 1.0 + 3 x 0.2 + 0.48 = 2.46 s.
        co_await engine::WaitForSeconds{kReelStopGap};
    }
    co_await engine::WaitForSeconds{kEndSeconds};
    framework::SomeExtend::MyInvoke(overEndReel);
}

std::string SmallMachine::GetRealImage(const std::string& name) const {
    if (name.empty()) return Pick(reelSprites);
    for (const std::string& sprite : reelSprites)
        if (BaseName(sprite) == name) return sprite;
    return {};
}

std::string SmallMachine::GetFakeImage() const { return Pick(blurSprites.empty() ? reelSprites : blurSprites); }

std::vector<std::string> SmallMachine::GetEnterGameLogo(int, int LineCount) const {
    std::vector<std::string> faces;
    for (int i = 0; i < LineCount; ++i) faces.push_back(Pick(reelSprites));
    return faces;
}

}  // namespace modes

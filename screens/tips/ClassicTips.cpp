/*
 * Replaces the base class's demo round with a slideshow: ApplyProperties stores node paths,
 * CreationStep resolves them to pictures, and DoLoopAnim shows these in turn. The paths must
 * therefore arrive before CreationStep runs.
 */
#include "screens/tips/ClassicTips.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"

namespace screens {

namespace {
// A layout is outside input: a list this long is a damaged file, not a picture list.
constexpr size_t kMaxPictures = 64;
}  // namespace

void ClassicTips::ApplyProperties(const nlohmann::json& p) {
    auto it = p.find("allLine");
    if (it == p.end() || !it->is_array()) return;
    paths_.clear();
    for (const auto& entry : *it) {
        if (paths_.size() >= kMaxPictures) break;
        if (entry.is_string()) paths_.push_back(entry.get<std::string>());
    }
}

void ClassicTips::CreationStep() {
    BindWidgets();
    // A path that finds no node is dropped and later pictures move up: with the second of three
    // missing, index 1 is the third path.
    allLine.clear();
    for (const std::string& path : paths_)
        if (engine::GameObject* picture = gameObject()->Find(path)) allLine.emplace_back(picture);
}

void ClassicTips::Show(int index) {
    shown_ = index;
    for (size_t i = 0; i < allLine.size(); ++i)
        if (engine::GameObject* picture = allLine[i].Get()) picture->SetActive(static_cast<int>(i) == index);
}

engine::Coroutine ClassicTips::DoLoopAnim() {
    // An empty list must end here, or the modulo below would divide by zero. Three pictures run 0,
    // 1, 2, 0.
    if (allLine.empty()) co_return;
    for (int index = 0;; index = (index + 1) % static_cast<int>(allLine.size())) {
        Show(index);
        co_await engine::WaitForSeconds{kPictureSeconds};
    }
}

}  // namespace screens

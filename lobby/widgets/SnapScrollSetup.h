#pragma once
// The set-up checks the snap-scroll components share: the scroll view on their own object and
// the one error line for a content without its layout group.
namespace engine {
class Component;
class ScrollRect;
}  // namespace engine

namespace lobby {

struct SnapScrollSetup {
    // The scroll view on the component's object; null after an error line naming the component.
    static engine::ScrollRect* RequireScrollView(const engine::Component& component, const char* componentName);
    static void LogMissingLayoutGroup();
};

}  // namespace lobby

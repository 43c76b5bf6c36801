/*
 * Keeps one process-wide list, built on the first call to Current().
 */
#include "engine/render/FrameDrawList.h"

namespace engine {

DrawList& FrameDrawList::Current() {
    static DrawList list;
    return list;
}

}  // namespace engine

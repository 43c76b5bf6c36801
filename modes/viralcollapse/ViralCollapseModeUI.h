#pragma once
// The Viral Collapse view on a card: the virus source on the centre, the icons that cover
// taken cells, the serum icon and animation of the win and a looping caption. The card drives it.
#include "modes/viralcollapse/ViralCollapseModeUICtrl_Base.h"

namespace modes {

class ViralCollapseModeUI : public ViralCollapseModeUICtrl_Base {
public:
    // Binds the children; hides the serum icon and animation, the covering-icon template and
    // the virus source.
    void Init();
};

}  // namespace modes

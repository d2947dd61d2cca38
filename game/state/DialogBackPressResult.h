// Forwards the back-key flags of the picture-saving dialog to the dialog on the
// scene object "DialogSavePictureManager" (nothing happens when it is not there).
#pragma once

#include "engine/scene/Component.h"

namespace game {

class DialogBackPressResult : public engine::Behaviour<DialogBackPressResult> {
public:
    void SetState(bool state);
    void SetResult(bool result);
};

}  // namespace game

/*
 * Looks the dialog up by name on each call and keeps no pointer, so a dialog that comes or goes
 * between calls needs no bookkeeping here.
 */
#include "game/state/DialogBackPressResult.h"

#include "engine/scene/GameObject.h"
#include "game/state/ScreenHooks.h"

namespace game {

namespace {
PictureSaveDialog* Dialog() {
    engine::GameObject* o = engine::GameObject::Find("DialogSavePictureManager");
    return o ? o->GetComponent<PictureSaveDialog>() : nullptr;
}
}  // namespace

void DialogBackPressResult::SetState(bool state) {
    if (auto* d = Dialog()) d->dialogState = state;
}

void DialogBackPressResult::SetResult(bool result) {
    if (auto* d = Dialog()) d->dialogResult = result;
}

}  // namespace game

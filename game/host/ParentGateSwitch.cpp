/*
 * Flips the saved gate setting and redraws the icon from it, passing through Guard when the change
 * would turn the gate off.
 */
#include "game/host/ParentGateSwitch.h"

#include "game/host/ParentGate.h"

namespace game {

void ParentGateSwitch::Toggle() {
    if (!ParentGate::Enabled()) {
        ParentGate::SetEnabled(true);
        Refresh();
        return;
    }
    // The action may run well after this click, so it keeps a handle and tests it before touching
    // the switch.
    engine::Handle<ParentGateSwitch> self = this;
    ParentGate::Guard("turning the parent gate off", [self] {
        ParentGate::SetEnabled(false);
        if (self) self->Refresh();
    });
}

void ParentGateSwitch::Refresh() {
    if (icon) icon->sprite = ParentGate::Enabled() ? onSprite : offSprite;
}

}  // namespace game

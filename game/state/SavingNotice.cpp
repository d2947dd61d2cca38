/*
 * Asks the store whether writes are held and reports it the first time, with a static flag keeping
 * later calls silent until a process reset clears it.
 */
#include "game/state/SavingNotice.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Services.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/host/HostOverlay.h"
#include "game/text/Texts.h"

namespace game {

bool SavingNotice::shown = false;

namespace {
const engine::ProcessReset kReset{[] { SavingNotice::shown = false; }};
}  // namespace

void SavingNotice::Check() {
    if (shown || !engine::Services::Store().SavingHeld()) return;
    // Set before the overlay is looked for, so when there is none the log line is the whole
    // notice.
    shown = true;
    engine::Log::Write("notice: progress cannot be saved right now");
    if (!engine::Runtime::Exists()) return;
    if (HostOverlay* overlay = HostOverlay::Get()) overlay->ShowToast(Tr(TextId::SavingPaused), kSeconds);
}

}  // namespace game

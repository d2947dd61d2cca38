/*
 * Keeps one local timestamp as text in the player preferences; WriteLeaveTime only sets the value,
 * so its callers follow it with PlayerPrefs::Save to keep it.
 */
#include "game/progress/LeaveTime.h"

#include "engine/platform/Services.h"

namespace game {

engine::DateTime LocalNow() { return engine::LocalClock::Global().Now(); }

void WriteLeaveTime() { engine::PlayerPrefs::SetString(kLeaveTimeKey, LocalNow().ToText()); }

bool HasLeaveTime() { return engine::PlayerPrefs::HasKey(kLeaveTimeKey); }

std::optional<engine::DateTime> ReadLeaveTime() {
    if (!HasLeaveTime()) return std::nullopt;
    return engine::DateTime::Parse(engine::PlayerPrefs::GetString(kLeaveTimeKey));
}

}  // namespace game

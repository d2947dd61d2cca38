// "VremeQuit": the local date and time at which the player last left the game, shared by
// the daily rewards and the bonus-star clock. Every writer and reader goes through here,
// so the saved text is always the engine's one fixed form ("2026-12-22 18:05:09") and the
// time always comes from the game's local clock (which follows --clock).
#pragma once

#include <optional>

#include "engine/core/Clock.h"

namespace game {

inline constexpr const char* kLeaveTimeKey = "VremeQuit";

// The local date and time now, from the game's clock.
engine::DateTime LocalNow();

// Writes the local time now under "VremeQuit" (does not save the store).
void WriteLeaveTime();

// Whether "VremeQuit" exists at all (a first run has none).
bool HasLeaveTime();

// The saved leave time; nullopt when the key is absent or its text is not the fixed form
// (edited, written by another format, empty).
std::optional<engine::DateTime> ReadLeaveTime();

}  // namespace game

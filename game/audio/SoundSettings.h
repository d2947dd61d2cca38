// The sound and music switch buttons of a settings panel. Each switch has an off mark,
// the image of the scene object "SoundOnOff" or "MusicOnOff", shown while it is off.
// A click flips the switch, mutes or unmutes its sources and saves both switches.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class SoundSettings : public engine::Behaviour<SoundSettings> {
public:
    void Start() override { InitialiseSoundSettings(); }

    // Applies the switches that are off to the sources and shows their marks.
    void InitialiseSoundSettings();
    // Bound to the clicks of the two buttons.
    void SoundOnOff();
    void MusicOnOff();

private:
    static void ShowMark(std::string_view objectName, bool shown);
    static void SaveSwitches();
};

}  // namespace game

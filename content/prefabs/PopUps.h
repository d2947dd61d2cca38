// Pop-ups: a full-screen panel (Menu, and an Animator whose "IsOpen" bounces it in and
// shrinks it out) with a dark veil that keeps presses from the screen below, and the
// game's two pop-ups built on it: the message pop-up and the settings pop-up.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {
class MenuManager;
}

namespace content {

struct PopUpParts {
    engine::GameObject* root = nullptr;  // the panel the menus open and close (with Menu)
    engine::GameObject* body = nullptr;  // the picture that bounces, holding the content
};

// "PopUps": the holder of a canvas's pop-ups (full screen, above the screen's content).
engine::GameObject* PopUpsHolder(engine::GameObject* canvas);

// `name` under `parent`: "Dim" (the veil) and "AnimationHolder" (what scales) holding
// "Body", a picture of `bodySprite` at `bodySize`.
PopUpParts PopUpPanel(std::string_view name, engine::GameObject* parent, const std::string& bodySprite,
                      engine::Vec2 bodySize);

// A round close button on a pop-up body: it asks the canvas's menus to close the pop-up.
engine::GameObject* PopUpCloseButton(std::string_view name, const PopUpParts& popUp, game::MenuManager* menus,
                                     engine::Vec2 position, const std::string& icon = "icon_close");

// "PopUpMessage" with "AnimationHolder/Body/HeaderHolder/TextHeader" (the title on the
// ribbon), "AnimationHolder/Body/ContentHolder/TextBG/TextMessage" (the message) and an
// OK button; the menus' message fields point at them.
engine::GameObject* MessagePopUp(engine::GameObject* popUps, game::MenuManager* menus);

// "PopUpSettings": the sound and music switches ("SoundButton" with its off mark
// "SoundOnOff", "MusicButton" with "MusicOnOff"; SoundSettings on the pop-up) and a close
// button. With `wayOut` (the treatment level) also "HomeButton" to the main menu and
// "MapButton" to the hospital selection. With `channelButtons` (the main menu) also the
// channel row "ChannelRow" (see ChannelButtons.h).
engine::GameObject* SettingsPopUp(engine::GameObject* popUps, game::MenuManager* menus, bool wayOut,
                                  bool channelButtons = false);

}  // namespace content

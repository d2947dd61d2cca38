// The channel buttons as the menus carry them (each with ButtonMgr, which shows it only
// where the channel allows): the main menu's corners and the settings pop-up's row.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

// "AgeCorner" at the top left: "AgeBadge" (the age-rating badge, children "img" and
// "Text") and "AgeButton" (the age-rating button). "OfferCorner" at the top right:
// "RewardButton" (a video for nothing but thanks; it rests for 30 s after each press) and
// "MoreGamesButton".
void MainMenuChannelButtons(engine::GameObject* menu);

// "ChannelRow" on a settings pop-up body at height y: "PrivacyButton", "ServiceButton",
// "LangButton" (the channel's two-language switch), "LanguageButton" (the picker of every
// language, always shown; its list is the body's "LanguageList"), "ParentGateButton" (the
// gate's switch, always shown) and "ExitButton".
engine::GameObject* SettingsChannelRow(engine::GameObject* body, float y);

}  // namespace content

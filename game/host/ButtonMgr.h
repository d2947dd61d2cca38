// The channel buttons of the menus: rewarded video, more games, privacy policy,
// customer service, exit, the age-rating badge and button, and the language switch.
// Each button shows itself only where its channel (and the player's age) allows it,
// and its handler goes to the host through Constant.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

enum class BTN { REWARD = 0, MOREGAME = 2, YINSI = 3, KEFU = 4, EXIT = 5, AGE = 6, LANG = 7, AgeBt = 8, other = 9 };

class ButtonMgr : public engine::Behaviour<ButtonMgr> {
public:
    // Where the age pictures are found: the path followed by the age ("My/Textrues/12").
    static constexpr const char* kAgeSpritePath = "My/Textrues/";
    // The customer-service contact address, shown in the customer-service tip.
    static std::string kefuText;

    BTN name = BTN::other;

    // Hides the button, then shows it when the channel (and age) allow.
    void Start() override;

    // The visibility table: whether `button` shows on `channel` with rewarded videos
    // available or not, for a player of `age`.
    static bool IsShown(BTN button, const std::string& channel, bool reward, int age);
    // The age picture, or null when the game has none for that age.
    static engine::SpriteRef AgeSprite(int age);
    // What the text badge says for an age: "12+", or a plain "age rating" for a value
    // that is no age (0, negative, over 99), in the language shown now.
    static std::string AgeText(int age);

    void ClickAge();
    void kefu();
    void exit();
    void clickYS();
    void more();
    void changeLang();
    void clickReward();

private:
    void ShowAgeBadge(int age);
    void ShowAgeButton(int age);
    void ShowLang();
};

}  // namespace game

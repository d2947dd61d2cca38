// A numbered level button: it opens the scene named after its level once that level is
// unlocked ("UnlockLevel" holds the highest one, 1 when absent), offers a rewarded video
// that unlocks the next level, and shows its lock while the level is locked.
#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class LevelSelectBtn : public engine::Behaviour<LevelSelectBtn> {
public:
    static constexpr const char* kUnlockKey = "UnlockLevel";
    static constexpr const char* kCurrentKey = "Current_Level";

    int levelName = 1;
    engine::Handle<engine::GameObject> lockImg;
    engine::Handle<engine::Text> buttonNum;

    // Finds the lock ("Lock") and the label ("Num"), writes the number, unlocks level 1,
    // and binds the button's click to LoadSelectScene.
    void Start() override;
    // The lock shows exactly while the level is locked.
    void FixedUpdate() override;

    void LoadSelectScene();

    static int UnlockedLevel();
};

}  // namespace game

// DialogBackPressResult: the two flags reach the picture-saving dialog when it is there.
#include "engine/scene/Scene.h"
#include "game/GameTest.h"
#include "game/state/DialogBackPressResult.h"
#include "game/state/ScreenHooks.h"

using namespace engine;

namespace {

struct SavePictureDialog : Behaviour<SavePictureDialog, game::PictureSaveDialog> {};

struct DialogBackPressResultTest : gametest::GameTest {};

TEST_F(DialogBackPressResultTest, SetsTheFlagsOfTheDialogWhenItIsThere) {
    SceneManager::Register("Gallery", [](Scene&) {
        GameObject::Create("DialogSavePictureManager")->AddComponent<SavePictureDialog>();
        GameObject::Create("Back")->AddComponent<game::DialogBackPressResult>();
    });
    SceneManager::Register("Empty",
                           [](Scene&) { GameObject::Create("Back")->AddComponent<game::DialogBackPressResult>(); });
    h.Boot("Gallery");
    auto* forward = h.Find("Back")->GetComponent<game::DialogBackPressResult>();
    auto* dialog = h.Find("DialogSavePictureManager")->GetComponent<SavePictureDialog>();
    forward->SetState(true);
    EXPECT_TRUE(dialog->dialogState);
    // Setting the state must leave the result alone; the two flags travel separately.
    EXPECT_FALSE(dialog->dialogResult);
    forward->SetResult(true);
    EXPECT_TRUE(dialog->dialogResult);
    // Passing false has to clear the flag, so the value itself is forwarded and not just a signal.
    forward->SetState(false);
    EXPECT_FALSE(dialog->dialogState);

    h.Boot("Empty");  // no dialog: nothing to do, nothing breaks
    h.Find("Back")->GetComponent<game::DialogBackPressResult>()->SetState(true);
    h.Find("Back")->GetComponent<game::DialogBackPressResult>()->SetResult(true);
}

}  // namespace

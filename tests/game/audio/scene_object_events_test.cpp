// SceneObjectEvents: the operations animation events call by name.
#include "game/SoundFixture.h"
#include "game/audio/SceneObjectEvents.h"

using namespace engine;
using game::SceneObjectEvents;

namespace {

// Sends messages by name to objects carrying SceneObjectEvents and checks the effects recorded or
// the objects removed. The scene has one such object under a parent and one at the root, because
// destroying the parent behaves differently for the two. The sound manager is booted before the
// scene loads.
struct SceneObjectEventsTest : gametest::SoundTest {
    void SetUp() override {
        SoundTest::SetUp();
        SceneManager::Register(
            "Bacteria",
            [](Scene&) {
                GameObject* parent = GameObject::Create("Germ");
                GameObject::Create("Body", parent)->AddComponent<SceneObjectEvents>();
                GameObject::Create("Loose")->AddComponent<SceneObjectEvents>();
            },
            7);
    }
};

TEST_F(SceneObjectEventsTest, EventNamesPlayTheirEffects) {
    BootManager();
    Load("Bacteria");
    GameObject* body = h.Find("Germ/Body");
    const std::pair<const char*, const char*> rows[] = {
        {"PlayMouthBacteriaJumpSound", "play:mouthBacteriaJump"}, {"PlayBacteriaSquashedSound", "play:bacteriaKill"},
        {"PlayLoadingSwooshSound", "play:loadingSwoosh"},         {"PlayLoadingTextComeSound", "play:loadingTextCome"},
        {"PLayLoadingTextJumpSound", "play:loadingJump"},
    };
    for (auto [message, event] : rows) {
        // Each row starts from an empty list, so exactly one effect per message is proved.
        audio->events.clear();
        EXPECT_TRUE(body->SendMessage(message)) << message;
        EXPECT_EQ(audio->events, std::vector<std::string>{event}) << message;
    }
    EXPECT_FALSE(body->SendMessage("PlayLoadingTextJumpSound"));  // only the odd spelling exists
}

TEST_F(SceneObjectEventsTest, DestroyOperationsRemoveTheObjectOrItsParent) {
    BootManager();
    Load("Bacteria");
    // A handle turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    Handle<GameObject> germ(h.Find("Germ"));
    h.Find("Germ/Body")->SendMessage("DestroyParentSceneObject");
    // The removal is checked after a frame has run, not straight after the message.
    h.Frame();
    EXPECT_FALSE(germ);

    Handle<GameObject> loose(h.Find("Loose"));
    loose->GetComponent<SceneObjectEvents>()->DestroyParentSceneObject();  // a root: nothing
    h.Frame();
    EXPECT_TRUE(loose);
    loose->SendMessage("DestroySceneObject");
    h.Frame();
    EXPECT_FALSE(loose);
}

}  // namespace

// ButtonEvents: the click sound chosen by the button's name.
#include "game/MenuFixture.h"
#include "game/SoundFixture.h"
#include "game/audio/ButtonEvents.h"

using namespace engine;
using game::ButtonEvents;

namespace {

// Builds a canvas with four buttons, each wired to its own ButtonEvents, then presses them in turn
// and compares the audio events recorded. SoundTest::SetUp runs before the scene is registered,
// and the test boots the sound manager before loading that scene. The bell also carries an
// animated icon, whose state is checked after the presses.
struct ButtonEventsTest : gametest::SoundTest {
    void SetUp() override {
        SoundTest::SetUp();
        SceneManager::Register(
            "Buttons",
            [](Scene&) {
                GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
                canvas->AddComponent<Canvas>();
                float x = -450;
                for (const char* name : {"ForwardButton", "BackwardButton", "Bell", "PlayButton"}) {
                    Button* b = gametest::MakeButton(name, canvas, {x, 0});
                    x += 300;
                    auto* events = b->gameObject()->AddComponent<ButtonEvents>();
                    // The pointer is captured by value because the local variable is gone when the
                    // click comes.
                    b->onClick.AddListener([events] { events->PlayButtonSound(); });
                }
                // The icon hangs under "Bell", so it can be made only after the loop has created
                // that button.
                auto* ring =
                    GameObject::CreateUI("BellIcon", canvas->FindChild("Bell"), {60, 60})->AddComponent<Animator>();
                ring->AddState("Still", ClipBuilder("Still", 1).Build());
                ring->AddState("BellRing", ClipBuilder("BellRing", 0.6f).Build());
            },
            7);
    }
};

TEST_F(ButtonEventsTest, EachButtonNameHasItsSound) {
    BootManager();
    Load("Buttons");
    h.Frame();
    const std::pair<const char*, const char*> rows[] = {
        {"ForwardButton", "play:hospitalSwipe"},
        {"BackwardButton", "play:hospitalSwipe"},
        {"Bell", "play:bell"},  // only the bell, never the click
        {"PlayButton", "play:buttonClick"},
    };
    for (auto [name, event] : rows) {
        // Clearing before each press lets the one-element comparison rule out a second sound.
        audio->events.clear();
        ASSERT_TRUE(h.Press(std::string("Canvas/") + name)) << name;
        EXPECT_EQ(audio->events, std::vector<std::string>{event}) << name;
    }
    EXPECT_EQ(h.Find("Canvas/Bell/BellIcon")->GetComponent<Animator>()->GetCurrentStateName(), "BellRing");
}

}  // namespace

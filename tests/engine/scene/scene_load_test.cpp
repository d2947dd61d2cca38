// Scene registry, loading at once and in the background, survivors, notifications.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "harness/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

struct SceneLoadTest : ::testing::Test {
    Harness h;
    std::vector<SceneInfo> loaded;
    void SetUp() override {
        // "First" is registered without a build index, while the other two get 2 and 5, so a test
        // can check that the index given here comes back in SceneInfo.
        SceneManager::Register("First", [](Scene&) { GameObject::Create("first"); });
        SceneManager::Register(
            "MainScene", [](Scene&) { GameObject::Create("menu"); }, 2);
        SceneManager::Register(
            "LoadingScene", [](Scene&) { GameObject::Create("loading"); }, 5);
        // Registered before a test calls Boot, so the boot scene is recorded as well.
        SceneManager::AddSceneLoaded([this](const SceneInfo& s) { loaded.push_back(s); });
    }
};

TEST_F(SceneLoadTest, LoadReplacesTheSceneAtTheEndOfTheFrameAndNotifies) {
    h.Boot("First");
    // A handle turns false once its object is destroyed, so it can still be tested after the load,
    // when a raw pointer could not be used.
    Handle<GameObject> first(GameObject::Find("first"));
    SceneManager::LoadScene("MainScene");
    // LoadScene has only asked for the change; the old scene lives until the frame below ends.
    EXPECT_TRUE(first);
    h.Frame();
    EXPECT_FALSE(first);
    EXPECT_NE(GameObject::Find("menu"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainScene");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
    // One notification for booting "First" and one for "MainScene".
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.back().buildIndex, 2);
    EXPECT_TRUE(h.LogContains("scene: MainScene"));
}

TEST_F(SceneLoadTest, BackgroundLoadWaitsForActivation) {
    h.Boot("First");
    auto op = SceneManager::LoadSceneAsync("LoadingScene");
    // Holds the load just short of its end: however long it is given, progress stays at 0.9,
    // isDone stays false and the old scene remains.
    op->allowSceneActivation = false;
    h.Advance(2.0);
    EXPECT_NE(GameObject::Find("first"), nullptr);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    h.Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(GameObject::Find("loading"), nullptr);
    EXPECT_EQ(GameObject::Find("first"), nullptr);
}

TEST_F(SceneLoadTest, SurvivorsOutliveLoadsAndReloadBuildsAfresh) {
    h.Boot("First");
    GameObject* keep = GameObject::Create("keep");
    GameObject::Create("child", keep);
    // The call names the child, yet "keep" has to survive with it, which the lookups of
    // "keep/child" and "keep" check after the loads.
    GameObject::DontDestroyOnLoad(keep->Child(0));  // moves the root
    SceneManager::LoadScene("MainScene");
    h.Frame();
    EXPECT_NE(GameObject::Find("keep/child"), nullptr);
    Handle<GameObject> menu(GameObject::Find("menu"));
    // Loading the active scene again must build new objects: the handle to the old "menu" goes
    // false although a lookup by that name succeeds.
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
    h.Frame();
    EXPECT_FALSE(menu);
    EXPECT_NE(GameObject::Find("menu"), nullptr);
    EXPECT_NE(GameObject::Find("keep"), nullptr);
}

TEST_F(SceneLoadTest, UnknownScenesThrowNamingThem) {
    h.Boot("First");
    try {
        SceneManager::LoadScene("Nowhere");
        // Reached only if LoadScene did not throw.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
    }
    EXPECT_THROW(SceneManager::LoadScene(42), std::runtime_error);
}

}  // namespace

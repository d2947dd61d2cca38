// Every name the game's components look up is one the scene builders give. Each scene is built
// off-screen, never woken, and what it holds (objects and tags, animator states and parameters,
// the operations its clips call) is held against the subsystems' names headers, read whole, so
// a name added to a header is checked without a word here; the paths that components reach
// from their own object are walked in every scene that has the component.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/GameHarness.h"
#include "game/progress/DailyRewards.h"
#include "game/progress/Rate.h"
#include "game/progress/TimeReward.h"
#include "game/state/MenuManager.h"
#include "game/state/SceneFlow.h"

namespace {

using engine::GameObject;

enum class Kind { Object, State, Event, Parameter, Picture };

struct HeaderName {
    std::string header, constant, value;
    Kind kind;
};

// The kind of a header's names is said by the comment that opens their group.
Kind KindOfGroup(const std::string& comment) {
    if (comment.find("states") != std::string::npos) return Kind::State;
    if (comment.find("events") != std::string::npos) return Kind::Event;
    if (comment.find("parameters") != std::string::npos) return Kind::Parameter;
    if (comment.find("Pictures") != std::string::npos) return Kind::Picture;
    return Kind::Object;
}

std::vector<HeaderName> ReadNamesHeaders() {
    static const std::regex name(R"re(inline constexpr std::string_view (k\w+) = "([^"]+)";)re");
    std::vector<HeaderName> names;
    for (const char* header :
         {"arcade/ArcadeNames.h", "audio/AudioNames.h", "host/HostNames.h", "minigames/MiniGameNames.h",
          "progress/ProgressNames.h", "state/StateNames.h", "treatment/TreatmentNames.h"}) {
        std::ifstream in(std::string(VET_GAME_SOURCES) + "/" + header);
        EXPECT_TRUE(in) << header;
        Kind kind = Kind::Object;
        bool inside = false;  // past the header's own opening comment
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (line.starts_with("namespace game::names")) inside = true;
            if (inside && line.starts_with("// ")) kind = KindOfGroup(line);
            if (std::regex_search(line, m, name)) names.push_back({header, m[1], m[2], kind});
        }
    }
    return names;
}

struct Seen {
    std::set<std::string> objects, states, events, parameters;
};

void ForEachObject(GameObject* o, const std::function<void(GameObject&)>& visit) {
    visit(*o);
    for (int i = 0; i < o->ChildCount(); ++i) ForEachObject(o->Child(i), visit);
}

void ForEachObject(engine::Scene& scene, const std::function<void(GameObject&)>& visit) {
    for (auto& root : scene.roots) ForEachObject(root.get(), visit);
    for (auto& tmpl : scene.templates) ForEachObject(tmpl.get(), visit);
}

void Note(GameObject& o, const std::vector<HeaderName>& names, Seen& seen) {
    seen.objects.insert(o.name);
    seen.objects.insert(o.tag);
    const auto* animator = o.GetComponent<engine::Animator>();
    if (!animator) return;
    for (std::string_view state : animator->StateNames()) {
        seen.states.emplace(state);
        for (const engine::AnimationEvent& e : animator->ClipOf(state)->events) seen.events.insert(e.message);
    }
    for (const HeaderName& n : names)
        if (n.kind == Kind::Parameter && animator->HasParameter(n.value)) seen.parameters.insert(n.value);
}

// The paths a component reaches from its own object, which its header spells.
std::vector<std::string> PathsFrom(GameObject& o) {
    std::vector<std::string> paths;
    // The message pop-up, on the screens that have pop-ups at all.
    if (o.GetComponent<game::MenuManager>() && o.FindChild("PopUps"))
        paths.insert(paths.end(),
                     {game::MenuManager::kMessagePath, game::MenuManager::kTitlePath, game::MenuManager::kBodyPath});
    if (o.GetComponent<game::DailyRewards>()) {
        paths.push_back(game::DailyRewards::kCoinTextPath);
        for (int day = 1; day <= game::DailyRewards::kLastDay; ++day) {
            const std::string tile = std::string(game::DailyRewards::kDaysPath) + "/Day" + std::to_string(day);
            paths.insert(paths.end(), {tile + "/Image", tile + "/Done"});
        }
    }
    if (o.GetComponent<game::Rate>())
        for (int star = 1; star <= 5; ++star)
            paths.push_back(std::string(game::Rate::kStarsPath) + "/StarBG" + std::to_string(star) + "/Star" +
                            std::to_string(star));
    if (o.name == game::TimeReward::kButtonName) paths.push_back(game::TimeReward::kTextPath);
    return paths;
}

TEST(SceneNames, EveryNameAComponentLooksUpIsGivenByAScene) {
    const std::vector<HeaderName> names = ReadNamesHeaders();
    ASSERT_GT(names.size(), 100u) << "the names headers were not read from " << VET_GAME_SOURCES;

    gametest::GameHarness h;
    h.BootFresh();
    Seen seen;
    std::map<std::string, int> pathOwners;  // the components whose paths were walked, by scene
    const std::vector<std::string> scenes = {game::kHealthScene,         game::kSplashScene,     game::kMainScene,
                                             game::kHospitalSelectScene, game::kLevelScene,      game::kLoadingScene,
                                             game::kMiniGameSelectScene, game::kMemoryGameScene, game::kWhackAMoleScene,
                                             game::kMatchItScene,        game::kSplitItScene};
    for (const std::string& scene : scenes) {
        ASSERT_TRUE(engine::Runtime::Current().BuildDetached(scene,
                                                             [&](engine::Scene& built) {
                                                                 ForEachObject(built, [&](GameObject& o) {
                                                                     Note(o, names, seen);
                                                                     for (const std::string& path : PathsFrom(o)) {
                                                                         ++pathOwners[scene];
                                                                         EXPECT_NE(o.FindChild(path), nullptr)
                                                                             << scene << ": " << o.name << " has no "
                                                                             << path;
                                                                     }
                                                                 });
                                                             }))
            << scene << " is not registered";
    }
    ForEachObject(*engine::Runtime::Current().PersistentScene(), [&](GameObject& o) { Note(o, names, seen); });

    // The main menu holds the message pop-up, the daily rewards, the rating and the bonus star.
    EXPECT_GE(pathOwners[game::kMainScene], 3 + 1 + 2 * game::DailyRewards::kLastDay + 5 + 1);

    for (const HeaderName& n : names) {
        const std::string where = n.header + ": " + n.constant + " \"" + n.value + "\"";
        switch (n.kind) {
            case Kind::Object:
                EXPECT_TRUE(seen.objects.contains(n.value)) << where << " names no object or tag of any scene";
                break;
            case Kind::State:
                EXPECT_TRUE(seen.states.contains(n.value)) << where << " is a state of no animator";
                break;
            case Kind::Event:
                EXPECT_TRUE(seen.events.contains(n.value)) << where << " is called by no clip";
                break;
            case Kind::Parameter:
                EXPECT_TRUE(seen.parameters.contains(n.value)) << where << " is a parameter of no animator";
                break;
            case Kind::Picture:
                EXPECT_TRUE(engine::SpriteLibrary::Global().Contains(n.value)) << where << " is no picture";
                break;
        }
    }
}

}  // namespace

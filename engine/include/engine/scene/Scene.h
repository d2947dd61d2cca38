// Scenes: a named set of root objects built by a registered builder function.
// SceneManager is the game's view of scene loading (see Runtime.h for timing).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    std::string name;
    int buildIndex = -1;
    bool persistent = false;  // the objects that survive scene loads
    bool building = false;    // the builder is running: nothing is awakened yet

    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<std::unique_ptr<GameObject>> templates;
};

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return !name.empty(); }
};

// A background load. progress reads 0.9 while activation is held back, as
// allowSceneActivation is false; the scene is built and activated at the end of
// the first frame in which allowSceneActivation is true.
struct AsyncOperation {
    std::string sceneName;
    bool allowSceneActivation = true;
    bool isDone = false;
    float progress = 0;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    // Scenes are numbered by registration order unless a build index is given.
    static void Register(const std::string& name, SceneBuilder builder, int buildIndex = -1);
    // A builder that makes its objects with GameObject::Create (which puts them in the scene
    // being built) needs no scene handed to it.
    static void Register(const std::string& name, std::function<void()> builder, int buildIndex = -1);
    static bool IsRegistered(const std::string& name);
    static std::string NameOfIndex(int buildIndex);
    static int sceneCountInBuildSettings();

    // The load happens at the end of the current frame (after deferred destroys).
    // Loading an unknown scene throws std::runtime_error naming it.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static SceneInfo GetActiveScene();

    // Called after each load, once the new scene's objects are awake.
    static int AddSceneLoaded(std::function<void(const SceneInfo&)> callback);
    static void RemoveSceneLoaded(int id);
};

}  // namespace engine

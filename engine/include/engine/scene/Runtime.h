// The runtime: owns the loaded scenes, the component registry, the routine
// scheduler and the subsystems, and offers the phases of a frame as methods. The
// frame loop (engine/loop/Frame.h) calls them in their one order; see there.
//
// A requested scene load happens in SwapScene: the old scene's objects are
// destroyed, the new one built, awakened, and the scene-loaded callbacks called.
// Statics of the game are not reset by a scene load; a test starts a fresh
// Runtime to stand for a fresh process.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {

class Physics2D;

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    // The phases of a frame, in the order the frame loop runs them.
    void RunStarts();                 // Start for components that have not started
    int TakeDueFixedSteps(float dt);  // adds dt of game time; the fixed steps now due
    void FixedStep();                 // FixedUpdate, then trigger contacts
    void Update();
    void LateUpdate();
    void RunDestroys();  // deferred destroys
    bool SwapScene();    // a requested scene load; true when a scene was loaded

    // Application events reach every live component (the frame loop's
    // PauseApplication pauses the audio as well).
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    // Asked by Application::Quit; the frame loop ends the run on it.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // As the last ApplicationPause left it.
    bool Paused() const { return paused_; }

    // Subsystems.
    RoutineScheduler& Routines() { return routines_; }
    Physics2D& GetPhysics() { return *physics_; }
    // An engine subsystem of type T owned by this runtime: made on first use (from
    // the runtime when T takes a Runtime&), destroyed with the runtime after its
    // scenes, so components may still reach it in OnDisable and OnDestroy.
    template <class T>
    T& Subsystem();

    // Scenes.
    Scene* ActiveScene() { return active_.get(); }
    Scene* PersistentScene() { return persistent_.get(); }
    Scene* SceneForNewObjects();  // the scene being built, else the active one
    void RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op);
    // Builds and activates a scene now (tests and the app's first scene).
    void LoadSceneNow(const std::string& name);
    // Builds the named scene apart from the loaded ones, hands it to `look` and throws it
    // away: its objects are made as the builder makes them, but none is awakened, enabled
    // or started, and none is found by name or drawn. What a screen will show can so be
    // looked at before it is shown. False (nothing built) for a scene not registered.
    bool BuildDetached(const std::string& name, const std::function<void(Scene&)>& look);
    std::vector<GameObject*> RootsInOrder();  // active scene, then survivors

    // Used by GameObject and Component.
    void Awaken(GameObject* root);
    void OnBecameActive(GameObject* obj);
    void OnBecameInactive(GameObject* obj);
    void OnComponentEnabled(Component* c);
    void OnComponentDisabled(Component* c);
    void QueueDestroy(GameObject* obj);
    void QueueDestroy(Component* c);

    struct SceneEntry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    // The registered scenes, in the order of registration (SceneManager::Register).
    const std::vector<SceneEntry>& RegisteredScenes() const { return registry_; }

    // The ids of this runtime's objects (see core/Object.h).
    ObjectTable& Objects() { return objects_; }

private:
    friend class SceneManager;  // keeps the scene list and the scene-loaded callbacks

    void ForEachLive(void (Component::*fn)());
    void DoLoad(const std::string& name);
    void DestroyNow(GameObject* obj);
    void DestroyComponentNow(Component* c);
    void Compact();

    // First, so it outlives every object of the runtime.
    ObjectTable objects_;
    ObjectTable* previousObjects_ = nullptr;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    std::vector<Component*> live_;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::string pendingLoad_;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    RoutineScheduler routines_;
    std::unique_ptr<Physics2D> physics_;
    double fixedAccumulator_ = 0;
    bool needsCompact_ = false;
    Runtime* previous_ = nullptr;
    bool quitRequested_ = false;
    bool paused_ = false;
    std::vector<SceneEntry> registry_;
    std::map<int, std::function<void(const SceneInfo&)>> sceneLoaded_;
    int nextCallbackId_ = 1;
    // Last, so subsystems go first and can still unhook themselves.
    std::map<std::type_index, std::shared_ptr<void>> subsystems_;
};

template <class T>
T& Runtime::Subsystem() {
    std::shared_ptr<void>& slot = subsystems_[std::type_index(typeid(T))];
    if (!slot) {
        if constexpr (std::is_constructible_v<T, Runtime&>)
            slot = std::make_shared<T>(*this);
        else
            slot = std::make_shared<T>();
    }
    return *static_cast<T*>(slot.get());
}

// Application-level operations the game uses.
class Application {
public:
    static void Quit();
    static bool isMobilePlatform() { return false; }
    static float screenDpi;  // the display's, 96 when unknown
};

}  // namespace engine

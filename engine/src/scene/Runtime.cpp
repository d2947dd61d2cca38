/*
 * Owns the scenes, the list of woken components and the queues of starts, destroys and scene
 * loads, and drives components through their callbacks. Waking an object calls Awake and OnEnable
 * and queues Start; the update passes reach only components that are started and enabled. Queued
 * destroys and loads are held until RunDestroys and SwapScene, so callbacks can ask for them while
 * lists are being walked. The SceneManager functions register scene builders and turn load calls
 * into requests on the current runtime.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Physics2D.h"

namespace engine {

namespace {
Runtime* gCurrent = nullptr;
}

float Application::screenDpi = 96.f;

void Application::Quit() {
    if (Runtime::Exists()) Runtime::Current().RequestQuit();
}

Runtime::Runtime()
    : previousObjects_(ObjectTable::MakeCurrent(&objects_)),
      active_(std::make_unique<Scene>()),
      persistent_(std::make_unique<Scene>()),
      physics_(std::make_unique<Physics2D>()) {
    persistent_->name = "DontDestroyOnLoad";
    persistent_->persistent = true;
    // Runtimes nest: the destructor makes the previous one current again, so they have to be
    // destroyed in reverse order of creation.
    previous_ = gCurrent;
    gCurrent = this;
    Time::Reset();
}

Runtime::~Runtime() {
    // Destroy everything while this runtime is still current, so components can
    // reach the subsystems in OnDestroy.
    for (Scene* s : {active_.get(), persistent_.get()}) {
        for (auto& r : s->roots) DestroyNow(r.get());
    }
    // Routine frames go while the components they may refer to are still allocated.
    routines_.Clear();
    active_.reset();
    persistent_.reset();
    gCurrent = previous_;
    ObjectTable::MakeCurrent(previousObjects_);
}

Runtime& Runtime::Current() {
    if (!gCurrent) throw std::logic_error("no engine runtime");
    return *gCurrent;
}

bool Runtime::Exists() { return gCurrent != nullptr; }

// While a builder runs, new objects land in the scene being built, even a detached one.
Scene* Runtime::SceneForNewObjects() { return building_ ? building_ : active_.get(); }

std::vector<GameObject*> Runtime::RootsInOrder() {
    std::vector<GameObject*> out;
    for (Scene* s : {active_.get(), persistent_.get()}) {
        if (!s || s->building) continue;
        for (auto& r : s->roots) out.push_back(r.get());
    }
    return out;
}

// ---------------------------------------------------------------- life cycle

void Runtime::OnBecameActive(GameObject* obj) {
    // Awake + OnEnable for this object's components (children are visited by the caller).
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        // Looked up by index on each turn, since Awake or OnEnable may add components and make the
        // vector reallocate.
        Component* c = obj->components_[i].get();
        if (c->destroyQueued_) continue;
        if (!c->awakened_) {
            // Set before the call so that a re-entry does not wake the component twice. The order
            // of waking is also the order of live_, which the update passes follow.
            c->awakened_ = true;
            live_.push_back(c);
            c->Awake();
            if (!obj->activeInHierarchy_) return;  // Awake deactivated its own object
        }
        // Awake runs on a disabled component too, while OnEnable and Start wait until it is
        // enabled.
        if (c->enabled_ && !c->enabledCalled_ && obj->activeInHierarchy_) {
            c->enabledCalled_ = true;
            c->OnEnable();
            // A component switched off and on before its Start is queued twice; RunStarts checks
            // started_ and runs it once.
            if (!c->started_) pendingStart_.emplace_back(c);
        }
    }
}

void Runtime::OnBecameInactive(GameObject* obj) {
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        routines_.StopAll(c);
    }
}

void Runtime::OnComponentEnabled(Component* c) {
    if (!c->owner_->activeInHierarchy_) return;
    if (!c->awakened_) {
        // Goes through the whole object, so components earlier in the list that have not woken yet
        // get their Awake first.
        OnBecameActive(c->owner_);
        return;
    }
    if (!c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
        if (!c->started_) pendingStart_.emplace_back(c);
    }
}

void Runtime::OnComponentDisabled(Component* c) {
    // Disabling a component keeps its routines running, as only deactivating or
    // destroying the object ends them.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

// Wakes a parent before its children. Each call checks the active flag again, so a subtree that an
// earlier Awake switched off is skipped.
void Runtime::Awaken(GameObject* root) {
    if (!root->activeInHierarchy_) return;
    OnBecameActive(root);
    for (size_t i = 0; i < root->children_.size(); ++i) Awaken(root->children_[i].get());
}

void Runtime::RunStarts() {
    // Starts may create objects whose Starts are due too; loop until none is left.
    while (!pendingStart_.empty()) {
        // Taken out as a batch, because a Start may append to pendingStart_ during the walk.
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& h : batch) {
            Component* c = h.get();
            // A component that is disabled when its turn comes is dropped but not lost: started_
            // is still false, so enabling it queues it again.
            if (!c || c->started_ || c->destroyQueued_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void Runtime::ForEachLive(void (Component::*fn)()) {
    // The count is fixed up front, so components woken during the pass wait for the next one.
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        // A destroy queued by a callback only sets a flag. The entry stays in live_ until Compact,
        // which keeps the indices steady here.
        if (!c || c->destroyQueued_ || !c->started_ || !c->enabledCalled_) continue;
        (c->*fn)();
    }
}

// Unlike the update passes, this also reaches components whose Start has not run yet.
void Runtime::ApplicationPause(bool isPaused) {
    paused_ = isPaused;
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = live_[i]; c && !c->destroyQueued_ && c->isActiveAndEnabled())
            c->OnApplicationPause(isPaused);
}

void Runtime::ApplicationQuit() {
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = live_[i]; c && !c->destroyQueued_ && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

// ---------------------------------------------------------------- the frame

int Runtime::TakeDueFixedSteps(float dt) {
    // The remainder carries over: with a fixed step of 0.02, a dt of 0.05 gives two steps and
    // leaves 0.01, and a further 0.05 makes 0.06 and gives three. fixedDeltaTime must be above
    // zero for the loop to end.
    fixedAccumulator_ += dt;
    int due = 0;
    // The tolerance counts a step that falls short by rounding alone. The accumulator may then dip
    // just below zero, which the next dt makes up.
    while (fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++due;
    }
    return due;
}

void Runtime::FixedStep() {
    // FixedUpdate goes first, so the physics step reads the poses it has just set.
    ForEachLive(&Component::FixedUpdate);
    physics_->Step();
}

void Runtime::Update() { ForEachLive(&Component::Update); }

void Runtime::LateUpdate() { ForEachLive(&Component::LateUpdate); }

// Takes one request per call, the async one first. An async load with allowSceneActivation off
// stays pending and does not hold back a plain one. True means that a request was taken, even if
// DoLoad knew no scene of that name.
bool Runtime::SwapScene() {
    if (pendingAsync_ && pendingAsync_->allowSceneActivation) {
        // Moved out before loading, so a load requested while the new scene wakes up is kept for
        // the next call.
        auto op = std::move(pendingAsync_);
        pendingAsync_.reset();
        DoLoad(op->sceneName);
        op->progress = 1;
        op->isDone = true;
        return true;
    }
    if (!pendingLoad_.empty()) {
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        DoLoad(name);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- destroy

void Runtime::QueueDestroy(GameObject* obj) {
    if (!obj || obj->destroyQueued_) return;
    obj->destroyQueued_ = true;
    destroyObjects_.emplace_back(obj);
}

void Runtime::QueueDestroy(Component* c) {
    if (!c || c->destroyQueued_) return;
    c->destroyQueued_ = true;
    destroyComponents_.emplace_back(c);
}

// Notifies a component without freeing it. OnDisable comes before OnDestroy, and a component that
// never woke hears neither.
void Runtime::DestroyComponentNow(Component* c) {
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    routines_.StopAll(c);
    if (c->awakened_) {
        c->awakened_ = false;  // OnDestroy runs once even if an ancestor goes in the same pass
        c->OnDestroy();
    }
    c->destroyQueued_ = true;
    needsCompact_ = true;
}

void Runtime::DestroyNow(GameObject* obj) {
    // Children first go down with their parent; every component hears OnDisable and
    // OnDestroy before any memory is released.
    struct Walk {
        static void Run(Runtime& rt, GameObject* o) {
            // Flagged before the handlers run, so a request from one of them to destroy this
            // object is ignored.
            o->destroyQueued_ = true;
            for (auto& c : o->components_) rt.DestroyComponentNow(c.get());
            for (size_t i = 0; i < o->children_.size(); ++i) Run(rt, o->children_[i].get());
        }
    };
    Walk::Run(*this, obj);
}

void Runtime::Compact() {
    if (!needsCompact_) return;
    // live_ holds plain pointers, so this has to run after components are flagged and before their
    // memory is released.
    live_.erase(std::remove_if(live_.begin(), live_.end(), [](Component* c) { return !c || c->destroyQueued_; }),
                live_.end());
    needsCompact_ = false;
}

void Runtime::RunDestroys() {
    // Destroys queued from OnDestroy handlers are run in the same pass.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto objects = std::move(destroyObjects_);
        auto comps = std::move(destroyComponents_);
        destroyObjects_.clear();
        destroyComponents_.clear();
        std::vector<Component*> doomedComps;
        for (auto& h : comps)
            if (Component* c = h.get()) {
                DestroyComponentNow(c);
                doomedComps.push_back(c);
            }
        std::vector<GameObject*> doomed;
        for (auto& h : objects)
            if (GameObject* o = h.get()) {
                DestroyNow(o);
                doomed.push_back(o);
            }
        // The order matters from here: routine frames and live_ entries go before the memory they
        // may refer to.
        routines_.Sweep();
        Compact();
        // Single components are released before whole objects, while their owners still exist.
        for (Component* c : doomedComps) {
            GameObject* o = c->owner_;
            if (!o) continue;
            auto& list = o->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
        }
        for (auto& h : objects) {
            GameObject* o = h.get();
            if (!o) continue;  // went with an ancestor destroyed in this pass
            std::unique_ptr<GameObject> owned = o->DetachFromParent();
            owned.reset();
        }
    }
}

// ---------------------------------------------------------------- scenes

void Runtime::RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op) {
    // Only notes the request; SwapScene does the load. Progress stays at 0.9 until then, and a
    // later request of the same kind takes the place of an earlier one.
    if (op) {
        op->progress = 0.9f;
        pendingAsync_ = std::move(op);
    } else {
        pendingLoad_ = name;
    }
}

void Runtime::LoadSceneNow(const std::string& name) { DoLoad(name); }

// Builds a registered scene for inspection without making it active. False means that the name is
// unknown or another build is under way, and look is not called.
bool Runtime::BuildDetached(const std::string& name, const std::function<void(Scene&)>& look) {
    auto it = std::find_if(registry_.begin(), registry_.end(), [&](auto& e) { return e.name == name; });
    if (it == registry_.end() || building_) return false;
    auto scene = std::make_unique<Scene>();
    scene->name = it->name;
    scene->buildIndex = it->buildIndex;
    // It stays "being built" to the end, which is what keeps its objects asleep.
    scene->building = true;
    SceneBuilder builder = it->builder;
    {
        // Resets building_ even if the builder throws; otherwise new objects would go on being
        // sent to a scene that no longer exists.
        struct Building {
            Scene*& slot;
            ~Building() { slot = nullptr; }
        } during{building_};
        building_ = scene.get();
        builder(*scene);
    }
    // building_ is null again here, so objects that look creates go to the active scene.
    look(*scene);
    return true;  // the scene and its objects go here, never having woken up
}

// Replaces the active scene at once. An unknown name is logged and leaves the old scene in place.
void Runtime::DoLoad(const std::string& name) {
    auto it = std::find_if(registry_.begin(), registry_.end(), [&](auto& e) { return e.name == name; });
    if (it == registry_.end()) {
        Log::Write("scene: no scene named '" + name + "' is registered");
        return;
    }
    // The old scene goes first, completely.
    for (auto& r : active_->roots) DestroyNow(r.get());
    routines_.Sweep();
    Compact();
    // Persistent objects may still be due their Start, so the queue is filtered and not cleared.
    pendingStart_.erase(
        std::remove_if(pendingStart_.begin(), pendingStart_.end(), [](auto& h) { return !h || h->destroyQueued_; }),
        pendingStart_.end());
    active_.reset();

    auto scene = std::make_unique<Scene>();
    scene->name = it->name;
    scene->buildIndex = it->buildIndex;
    scene->building = true;
    building_ = scene.get();
    active_ = std::move(scene);
    SceneBuilder builder = it->builder;  // the registry may change while building
    builder(*active_);
    building_ = nullptr;
    // Waking begins only after the builder is done, so an Awake can find objects that were built
    // after its own.
    active_->building = false;
    // A root may move itself to the survivors while it wakes up, so walk a copy.
    std::vector<Handle<GameObject>> roots;
    for (auto& r : active_->roots) roots.emplace_back(r.get());
    for (auto& h : roots)
        if (GameObject* r = h.get()) r->UpdateActiveInHierarchy(true);  // awakens the active objects in order
    Log::Write("scene: " + active_->name);
    SceneInfo info{active_->name, active_->buildIndex};
    // A copy, so callbacks may add or remove others. One added by a callback waits for the next
    // load, and one removed by a callback still gets this call.
    auto callbacks = sceneLoaded_;
    for (auto& [id, cb] : callbacks) cb(info);
}

// ---------------------------------------------------------------- SceneManager

void SceneManager::Register(const std::string& name, SceneBuilder builder, int buildIndex) {
    Runtime& rt = Runtime::Current();
    // Without an index a scene gets the number of entries so far: the first gets 0, the second 1.
    if (buildIndex < 0) buildIndex = int(rt.registry_.size());
    auto it = std::find_if(rt.registry_.begin(), rt.registry_.end(), [&](auto& e) { return e.name == name; });
    if (it != rt.registry_.end()) {
        it->builder = std::move(builder);
        it->buildIndex = buildIndex;
    } else {
        rt.registry_.push_back({name, buildIndex, std::move(builder)});
    }
}

void SceneManager::Register(const std::string& name, std::function<void()> builder, int buildIndex) {
    // The wrapped builder can ignore its scene, as new objects find it through building_.
    Register(name, SceneBuilder([build = std::move(builder)](Scene&) { build(); }), buildIndex);
}

bool SceneManager::IsRegistered(const std::string& name) {
    auto& reg = Runtime::Current().registry_;
    return std::any_of(reg.begin(), reg.end(), [&](auto& e) { return e.name == name; });
}

std::string SceneManager::NameOfIndex(int buildIndex) {
    // If two scenes share an index, the earlier entry wins; an empty name means that none has it.
    for (auto& e : Runtime::Current().registry_)
        if (e.buildIndex == buildIndex) return e.name;
    return {};
}

int SceneManager::sceneCountInBuildSettings() { return int(Runtime::Current().registry_.size()); }

void SceneManager::LoadScene(const std::string& name) {
    // Checked here so the caller gets the error at the call; later, in DoLoad, an unknown name is
    // only logged.
    if (!IsRegistered(name))
        throw std::runtime_error("Scene '" + name +
                                 "' couldn't be loaded because it has not been added to the build settings");
    Runtime::Current().RequestLoad(name, nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
    std::string name = NameOfIndex(buildIndex);
    if (name.empty())
        throw std::runtime_error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name))
        throw std::runtime_error("Scene '" + name +
                                 "' couldn't be loaded because it has not been added to the build settings");
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    // The caller and the runtime share op: SwapScene reads the caller's allowSceneActivation, and
    // the caller sees progress and isDone change.
    Runtime::Current().RequestLoad(name, op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string name = NameOfIndex(buildIndex);
    if (name.empty())
        throw std::runtime_error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return LoadSceneAsync(name);
}

SceneInfo SceneManager::GetActiveScene() {
    Scene* s = Runtime::Current().ActiveScene();
    if (!s) return {};
    return {s->name, s->buildIndex};
}

int SceneManager::AddSceneLoaded(std::function<void(const SceneInfo&)> callback) {
    Runtime& rt = Runtime::Current();
    int id = rt.nextCallbackId_++;
    rt.sceneLoaded_[id] = std::move(callback);
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) { Runtime::Current().sceneLoaded_.erase(id); }

}  // namespace engine

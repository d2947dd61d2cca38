// Components: the behaviour attached to scene objects. The runtime calls the
// life-cycle operations below; a component reaches other objects through Handles.
//
// Life cycle: Awake when the component first becomes part of an active object of a
// loaded scene (a scene builder's objects are awakened after the builder returns,
// so fields it sets are visible in Awake), then OnEnable if enabled. Start runs
// once, before the first Update of the component. Per frame: FixedUpdate and the
// trigger callbacks (every 0.02 s of game time, as many steps as are due), pointer
// callbacks, Update, routines, animators, LateUpdate. OnDisable when the component
// or its object stops being active; all of its routines and delayed calls end then.
// OnDestroy when it is destroyed (at the end of the frame).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class GameObject;
class Collider2D;

struct PointerEvent {
    Vec2 screenPosition;  // reference pixels (1280x720, origin top left)
    Vec2 pressPosition;
    Vec2 delta;  // since the last pointer event, reference pixels
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // --- life cycle (all optional) ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // --- pointer (the press goes to the topmost pointer target; see Input.h) ---
    // Return true from WantsPointer to receive presses on this object or bubbled up
    // from its children.
    virtual bool WantsPointer() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // Messages sent by name (host messages, animation events that name an operation).
    // Return true when handled.
    virtual bool OnMessage(std::string_view /*message*/, std::string_view /*argument*/) { return false; }

    // --- timed routines ---
    // Starting a routine on a component whose object is inactive does nothing
    // (logged), as the routine would be ended at once anyway.
    StartedRoutine StartCoroutine(Routine routine);
    StartedRoutine StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(const std::string& name);
    void StopCoroutine(const StartedRoutine& routine);
    void StopAllCoroutines();
    bool IsRoutineRunning(const std::string& name) const;

    // Delayed calls, keyed by name: Invoke("DownHealth", 3, [this]{ DownHealth(); }).
    // They are routines named "invoke:<key>" and end with the object like any routine.
    void Invoke(const std::string& key, float delaySeconds, std::function<void()> operation);
    void InvokeRepeating(const std::string& key, float delaySeconds, float repeatSeconds,
                         std::function<void()> operation);
    void CancelInvoke(const std::string& key);
    void CancelInvoke();
    bool IsInvoking(const std::string& key) const;

    // Used by GameObject when copying templates.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyQueued_ = false;
};

// Base for concrete components: supplies the copy used by templates.
//   class Patient : public engine::Behaviour<Patient> { ... };
template <class Derived, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

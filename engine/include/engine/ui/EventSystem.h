// The event system: the scene's record of which user-interface object is selected.
// A button that is clicked becomes the selection before its listeners run, so a
// listener shared by several buttons can ask which one it was.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class EventSystem : public Behaviour<EventSystem> {
public:
    // The most recently enabled event system; null when none is enabled.
    static EventSystem* current;

    // The selection stays until another button is clicked or it is set here; it
    // reads null once its object is destroyed.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* selected) { selected_ = selected; }

    void OnEnable() override { current = this; }
    void OnDisable() override {
        if (current == this) current = nullptr;
    }
    ~EventSystem() override {
        if (current == this) current = nullptr;
    }

private:
    Handle<GameObject> selected_;
};

}  // namespace engine

// Pointer and keys. One pointer (the mouse or the first touch; multi-touch is
// off): "went down this frame", "held", "released this frame" and its position.
// Screen positions are in reference pixels of the 1280x720 frame, origin at the
// top left, whatever the window's size. A press goes to the topmost pointer target
// under it (see Raycast.h); drags and the release go to the object that took the
// press, and a click follows when the release is over that same object.
// The back key is Escape (the Android back key arrives as Escape).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

enum class Key { Back, Space, Return, F11, Left, Right, Up, Down, Other };

class Input {
public:
    // --- what game code reads ---
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();  // reference pixels, origin top left
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    static bool multiTouchEnabled;
    static int touchCount();
    // The object that took the current press (null when none).
    static GameObject* pressedObject();

    // --- what the platform and the test harness feed ---
    void FeedPointerDown(Vec2 screen);
    void FeedPointerMove(Vec2 screen);
    void FeedPointerUp(Vec2 screen);
    void FeedKey(Key key, bool down);

    // --- runtime ---
    // Turns the events queued since the last frame into this frame's state and
    // delivers press, drag, release and click to the targets.
    void ProcessFrame();
    void Reset();

private:
    struct Event {
        enum Kind { Down, Move, Up, KeyDown, KeyUp } kind;
        Vec2 pos;
        Key key = Key::Other;
    };
    void Deliver(const Event& e);

    std::vector<Event> queue_;
    Vec2 position_;
    Vec2 pressPosition_;
    bool held_ = false, downThisFrame_ = false, upThisFrame_ = false;
    bool keysHeld_[int(Key::Other) + 1] = {};
    bool keysDown_[int(Key::Other) + 1] = {};
    bool keysUp_[int(Key::Other) + 1] = {};
    Handle<GameObject> pressed_;
    std::vector<Handle<Component>> receivers_;
    friend class InputAccess;
};

}  // namespace engine

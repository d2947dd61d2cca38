// Pointer and keys. One pointer (the mouse or the first touch; multi-touch is
// off): "went down this frame", "held", "released this frame" and its position.
// Screen positions are in reference pixels of the 1280x720 frame, origin at the
// top left, whatever the window's size. A press goes to the topmost pointer target
// under it (RaycastPointer in graphics/DrawList.h); drags and the release go to the object that took the
// press, and a click follows when the release is over that same object.
// The back key is Escape (the Android back key arrives as Escape).
//
// Drag hand-over: when a press moves Input::dragThreshold or more from where it
// went down, and every receiver of the press yields drags (see DragHandover), the
// press passes to the nearest ancestor with a receiver that takes drags. The old
// receivers get OnPointerUp (and no click follows), the new ones OnPointerDown at the
// press position, then the drag. This is how a scroll view scrolls when the finger
// starts on one of its buttons. Receivers that do not mix in DragHandover keep their
// presses, as before.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Optional roles of pointer receivers, mixed into a component beside WantsPointer().
class DragHandover {
public:
    virtual ~DragHandover() = default;
    // Gives the press up when it turns into a drag (a button).
    virtual bool YieldsDrags() const { return false; }
    // Takes presses of descendants that turn into drags (a scroll view).
    virtual bool TakesDrags() const { return false; }
};

enum class Key { Back, Space, Return, F11, Left, Right, Up, Down, Other };

class Runtime;

// Hears every input as it is fed (before the frame that handles it), from the window, a
// script or a test alike, and the application's pauses: what a session recorder writes down.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void PointerDown(Vec2 screen) = 0;
    virtual void PointerMove(Vec2 screen) = 0;
    virtual void PointerUp(Vec2 screen) = 0;
    virtual void KeyChanged(Key key, bool down) = 0;
    virtual void ApplicationPaused(bool paused) = 0;
};

class Input {
public:
    // The pointer and keys of that runtime (made with it, gone with it).
    static Input& Of(Runtime& runtime);

    // --- what game code reads ---
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();  // reference pixels, origin top left
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    // Takes this frame's press of the key: readers after this call in the frame see no press.
    // An overlay that answers the back key itself (a question over a pop-up) takes it, so
    // the pop-up below does not close with it.
    static void UseKeyDown(Key key);
    static bool multiTouchEnabled;
    // Distance in reference pixels a press moves before it counts as a drag for the
    // hand-over described above.
    static float dragThreshold;
    static int touchCount();
    // The object that took the current press (null when none).
    static GameObject* pressedObject();

    // --- what the platform and the test harness feed ---
    void FeedPointerDown(Vec2 screen);
    void FeedPointerMove(Vec2 screen);
    void FeedPointerUp(Vec2 screen);
    void FeedKey(Key key, bool down);
    // One observer at a time (null: none); it must outlive its time here.
    void SetObserver(InputObserver* observer) { observer_ = observer; }
    InputObserver* Observer() const { return observer_; }

    // --- runtime ---
    // Turns the events queued since the last frame into this frame's state and
    // delivers press, drag, release and click to the targets.
    void ProcessFrame();
    void Reset();

private:
    InputObserver* observer_ = nullptr;
    struct Event {
        enum Kind { Down, Move, Up, KeyDown, KeyUp } kind;
        Vec2 pos;
        Key key = Key::Other;
    };
    void Deliver(const Event& e);
    bool HandOverDrag(const PointerEvent& pe);

    std::vector<Event> queue_;
    Vec2 position_;
    Vec2 pressPosition_;
    bool held_ = false, downThisFrame_ = false, upThisFrame_ = false;
    bool keysHeld_[int(Key::Other) + 1] = {};
    bool keysDown_[int(Key::Other) + 1] = {};
    bool keysUp_[int(Key::Other) + 1] = {};
    Handle<GameObject> pressed_;
    std::vector<Handle<Component>> receivers_;
    bool dragChecked_ = false;  // the hand-over was considered for this press
    friend class InputAccess;
};

}  // namespace engine

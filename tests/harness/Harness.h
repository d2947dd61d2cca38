// Test harness: a fresh engine "process" per test, run headless with a fixed
// frame time of 1/60 s and a seeded random source. Drives time, the pointer and
// the back key, captures the log and finds objects by path.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/loop/Frame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine::testing {

class Harness {
public:
    static constexpr float kFrame = 1.f / 60.f;

    // Resets process state (every registered engine::ProcessReset, then the log, random
    // seed, clock, in-memory store and null audio) and creates a new runtime.
    explicit Harness(uint64_t seed = 1);
    ~Harness();

    Runtime& runtime() { return *runtime_; }
    FrameLoop& loop() { return *loop_; }

    // Loads a registered scene now (its objects are awake when this returns).
    void Boot(const std::string& scene);
    void Frame(int n = 1);
    // Runs frames until at least `seconds` of game time have passed.
    void Advance(double seconds);
    // Runs frames until the predicate holds; false if maxSeconds pass first.
    bool RunUntil(const std::function<bool()>& predicate, double maxSeconds);

    // Pointer, in reference pixels (1280x720, origin top left), or at the centre of
    // the active object at a path (a path from a scene root).
    void Down(Vec2 screen);
    void Move(Vec2 screen);
    void Up();
    void Press(Vec2 screen);  // down and up across two frames
    bool Press(const std::string& path);
    bool Down(const std::string& path);
    // Glides to the point over `seconds`, frame by frame.
    void MoveTo(Vec2 screen, double seconds);
    bool MoveTo(const std::string& path, double seconds);
    Vec2 pointer() const { return pointer_; }
    void BackKey();

    void Pause();
    void Resume();
    void Quit();

    GameObject* Find(const std::string& path) const;  // active objects only
    // Also inactive objects: the path starts at a root of the loaded scenes.
    GameObject* FindAny(const std::string& path) const;
    Vec2 ScreenPointOf(const GameObject* obj) const;

    const std::vector<std::string>& Log() const;
    bool LogContains(const std::string& fragment) const;
    int LogCount(const std::string& fragment) const;
    // Index of the first captured line containing fragment, -1 when none.
    int LogIndex(const std::string& fragment, int from = 0) const;
    void ClearLog();

private:
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<FrameLoop> loop_;
    Vec2 pointer_{640, 360};
};

}  // namespace engine::testing

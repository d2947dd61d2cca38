// The grown-ups' check in front of everything that leaves the game or reaches an adult
// service (more games, the privacy page, customer service, the age notice, store pages
// and any other address the host opens). Constant sends those calls through Guard.
//
// The check is grown-up knowledge, not reading: products of two numbers from 6 to 9
// ("what is 7 × 8?", in the language shown now), answered on a keypad of the ten digits,
// kQuestions of them in a row. A wrong digit makes the answer wrong and starts the row
// again with a new product; after kTries wrong answers the gate closes and stays closed for
// kLockSeconds of real time: opened meanwhile it only says how long is left, and the count
// of wrong answers and the lock-out last across closing and reopening it and across screens
// (the gate lives for the whole run). The lock-out's end is saved too ("ParentGateLockedUntil",
// local time), so closing the game and starting it again does not end it early. Random taps answer one product in a
// hundred, so a row of three in one in a million and an opening in about one in three hundred thousand
// (tests/game/host/parent_gate_test.cpp measures it). It is on unless the saved key "ParentGate" holds 0.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class ParentGate : public engine::Behaviour<ParentGate> {
public:
    static constexpr const char* kSettingKey = "ParentGate";
    static constexpr const char* kLockKey = "ParentGateLockedUntil";
    static constexpr int kLowFactor = 6;
    static constexpr int kHighFactor = 9;
    static constexpr int kQuestions = 3;
    static constexpr int kTries = 3;
    static constexpr double kLockSeconds = 60;

    // The gate of the running game (reads null when none was made).
    static engine::Handle<ParentGate> instance;

    // Whether the check is asked (saved; on when the key is absent).
    static bool Enabled();
    static void SetEnabled(bool on);

    // Runs `action` at once when the gate is off. Otherwise opens the gate and runs the
    // action once a grown-up answers; with no gate to ask on, the action is not run.
    // `what` names the request on the log. A request while the gate is open replaces
    // the waiting one.
    static void Guard(const std::string& what, std::function<void()> action);

    // Whether a gate is on screen now (the back key is then the gate's alone).
    static bool Showing();
    // Back to a fresh run: no wrong answers, no lock-out.
    static void ResetStatics();

    // Scene pieces (the panel shown while asking, the prompt, the entered digits, the row
    // of answered products, the keypad, hidden while locked, and the picture of the wait,
    // shown in its place).
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Text> prompt;
    engine::Handle<engine::Text> entered;
    engine::Handle<engine::Text> progress;
    engine::Handle<engine::GameObject> keypad;
    engine::Handle<engine::GameObject> waitPicture;

    // Takes the instance and picks up a lock-out saved by an earlier run.
    void Awake() override;
    // The back key closes the gate (and only the gate); a lock-out's countdown is kept shown.
    void Update() override;

    bool shown() const;
    bool locked() const;
    // Whole seconds of lock-out left, rounded up (0 when not locked).
    int lockSecondsLeft() const;
    int factorA() const { return a_; }
    int factorB() const { return b_; }
    int answered() const { return answered_; }
    const std::vector<int>& entry() const { return entry_; }
    static int wrongAnswers();

    // A keypad press.
    void PressDigit(int digit);
    // The close button: the gate closes and the request is dropped.
    void Cancel();

private:
    void Open(const std::string& what, std::function<void()> action);
    void NewQuestion();
    void Wrong();
    void Close();
    void Refresh();

    std::function<void()> pending_;
    int a_ = 0, b_ = 0;
    int answered_ = 0;
    std::vector<int> entry_;
    bool wasLocked_ = false;
    int shownSeconds_ = -1;
};

}  // namespace game

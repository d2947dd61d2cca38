// The grown-ups' check in front of everything that leaves the game or reaches an adult
// service (more games, the privacy page, customer service, the age notice, store pages
// and any other address the host opens). Constant sends those calls through Guard.
//
// The check: four digits written as words ("seven, two, five, one" / "七、二、五、一") and
// a keypad of the ten digits; the grown-up taps them in order. A wrong digit draws a new
// question; the third wrong answer closes the gate without acting. Random taps answer a
// question one time in ten thousand, and an opening allows three questions.
// It is on unless the saved key "ParentGate" holds 0.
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
    static constexpr int kDigits = 4;
    static constexpr int kTries = 3;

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

    // Scene pieces (the panel shown while asking, the prompt and the entered digits).
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Text> prompt;
    engine::Handle<engine::Text> entered;

    void Awake() override;
    // The back key closes the gate, as it closes every pop-up.
    void Update() override;

    bool shown() const;
    const std::vector<int>& question() const { return question_; }
    const std::vector<int>& answer() const { return answer_; }
    int wrongAnswers() const { return wrong_; }

    // A keypad press.
    void PressDigit(int digit);
    // The close button: the gate closes and the request is dropped.
    void Cancel();

    // "seven, two, five, one" or "七、二、五、一", after the saved language.
    static std::string WrittenQuestion(const std::vector<int>& digits, bool english);

private:
    void Open(const std::string& what, std::function<void()> action);
    void NewQuestion();
    void Close();
    void Refresh();

    std::function<void()> pending_;
    std::vector<int> question_;
    std::vector<int> answer_;
    int wrong_ = 0;
};

}  // namespace game

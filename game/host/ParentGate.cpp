/*
 * Holds an action back until a row of multiplication questions is answered digit by digit. Guard
 * hands the action to Open, PressDigit moves the row on, runs the action or passes to Wrong, and
 * Refresh redraws the panel from the current state. The wrong count and the lock-out end are kept
 * at file level, while the row and the waiting action belong to the instance and are wiped by
 * Close.
 */
#include "game/host/ParentGate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "game/text/Texts.h"

namespace game {

engine::Handle<ParentGate> ParentGate::instance;

namespace {

// Kept for the whole run, so closing and reopening the gate does not start afresh.
int gWrong = 0;
// On the scale of unscaledTime; -1 lies before the start of the run and so means no lock-out.
double gLockedUntil = -1;

// The digits of a whole number, most significant first.
std::vector<int> DigitsOf(int n) {
    // 56 gives {5, 6}. A negative number would turn its minus sign into a false digit, so n must
    // not be below zero.
    std::vector<int> out;
    for (const char c : std::to_string(n)) out.push_back(c - '0');
    return out;
}

}  // namespace

bool ParentGate::Enabled() { return engine::PlayerPrefs::GetInt(kSettingKey, 1) != 0; }

void ParentGate::SetEnabled(bool on) {
    engine::PlayerPrefs::SetInt(kSettingKey, on ? 1 : 0);
    engine::Log::Write(on ? "parent gate: on" : "parent gate: off");
}

void ParentGate::ResetStatics() {
    instance.reset();
    gWrong = 0;
    gLockedUntil = -1;
}

int ParentGate::wrongAnswers() { return gWrong; }

bool ParentGate::Showing() { return instance && instance->shown(); }

void ParentGate::Guard(const std::string& what, std::function<void()> action) {
    if (!action) return;
    if (!Enabled()) {
        action();
        return;
    }
    if (!instance) {
        // Failing closed: without a way to ask a grown-up, nothing leaves the game.
        engine::Log::Write("parent gate: no gate to ask a grown-up with, the request is dropped");
        return;
    }
    instance->Open(what, std::move(action));
}

void ParentGate::Awake() {
    // A gate already registered keeps its place, so Guard goes on using the first one.
    if (!instance) instance = this;
    // A lock-out an earlier run saved lasts its minute; a clock set back since (the end more
    // than a minute away) waits one minute at most.
    if (const auto until = engine::DateTime::Parse(engine::PlayerPrefs::GetString(kLockKey))) {
        const double left = engine::DateTime::SecondsBetween(engine::LocalClock::Global().Now(), *until);
        // A saved end 45 s ahead locks for 45 s; one that seems 3645 s ahead, after the clock went
        // back an hour, locks for 60. The max keeps a longer lock-out already set in this run.
        if (left > 0) gLockedUntil = std::max(gLockedUntil, engine::Time::unscaledTime + std::min(left, kLockSeconds));
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (panel) panel->SetActive(false);
}

void ParentGate::Update() {
    if (!shown()) return;
    if (engine::Input::GetKeyDown(engine::Key::Back)) {
        engine::Input::UseKeyDown(engine::Key::Back);
        Cancel();
        return;
    }
    // locked() turns false just by time passing, so wasLocked_ is what reveals the change. Without
    // this step the keypad would stay hidden, since the countdown below stops refreshing once the
    // lock-out is over.
    if (wasLocked_ && !locked()) {
        // The wait is over while the grown-up kept the gate open: the question comes.
        NewQuestion();
        return;
    }
    // The text is rebuilt when the whole second changes, not on every frame.
    if (locked() && lockSecondsLeft() != shownSeconds_) Refresh();
}

bool ParentGate::shown() const { return panel && panel->activeInHierarchy(); }

bool ParentGate::locked() const { return engine::Time::unscaledTime < gLockedUntil; }

int ParentGate::lockSecondsLeft() const {
    if (!locked()) return 0;
    // Rounding up means 0.2 s left reads as 1, so the countdown never shows 0 while still locked.
    return int(std::ceil(gLockedUntil - engine::Time::unscaledTime));
}

void ParentGate::Open(const std::string& what, std::function<void()> action) {
    pending_ = std::move(action);
    // A request that replaces a waiting one starts its own row; answers given for the earlier one
    // do not count.
    answered_ = 0;
    if (panel) panel->SetActive(true);
    if (locked()) {
        engine::Log::Write("parent gate: locked, " + std::to_string(lockSecondsLeft()) + " s left before " + what);
        wasLocked_ = true;
        Refresh();
        return;
    }
    NewQuestion();
    engine::Log::Write("parent gate: asking before " + what);
}

void ParentGate::NewQuestion() {
    wasLocked_ = false;
    entry_.clear();
    a_ = engine::Random::Global().Range(kLowFactor, kHighFactor + 1);
    b_ = engine::Random::Global().Range(kLowFactor, kHighFactor + 1);
    Refresh();
}

void ParentGate::PressDigit(int digit) {
    // Close sets a_ to 0, which stands for no question. This also ignores a press that comes after
    // a lock-out has run out but before Update has drawn the new question.
    if (!shown() || locked() || a_ == 0) return;
    const std::vector<int> answer = DigitsOf(a_ * b_);
    entry_.push_back(digit);
    // The newest digit is checked against its place in the product. For 7 × 8 a 5 is kept, then a
    // 6 completes 56, while a first press of 6 fails at once. The index stays in range because a
    // wrong or a last digit leads to a cleared entry.
    if (digit != answer[entry_.size() - 1]) {
        Wrong();
        return;
    }
    if (entry_.size() < answer.size()) {
        Refresh();
        return;
    }
    if (++answered_ < kQuestions) {
        NewQuestion();
        return;
    }
    engine::Log::Write("parent gate: passed");
    gWrong = 0;
    // Moved out because Close clears pending_, and run after closing so that an action which calls
    // Guard again opens a gate this Close cannot shut.
    auto action = std::move(pending_);
    Close();
    if (action) action();
}

void ParentGate::Wrong() {
    ++gWrong;
    answered_ = 0;
    engine::Log::Write("parent gate: wrong answer");
    if (gWrong >= kTries) {
        gWrong = 0;
        gLockedUntil = engine::Time::unscaledTime + kLockSeconds;
        // unscaledTime means nothing to the next run, so the end is also saved as local clock
        // time, which Awake turns back into seconds left.
        engine::PlayerPrefs::SetString(kLockKey, engine::LocalClock::Global().Now().AddSeconds(kLockSeconds).ToText());
        engine::Log::Write("parent gate: locked for 60 s");
        // Closing drops the waiting action too, so the request must be made again after the
        // lock-out.
        Cancel();
        return;
    }
    NewQuestion();
}

void ParentGate::Cancel() {
    if (!shown()) return;
    engine::Log::Write("parent gate: closed");
    Close();
}

void ParentGate::Close() {
    pending_ = nullptr;
    entry_.clear();
    a_ = b_ = 0;
    answered_ = 0;
    wasLocked_ = false;
    if (panel) panel->SetActive(false);
}

void ParentGate::Refresh() {
    const bool isLocked = locked();
    if (keypad) keypad->SetActive(!isLocked);
    if (waitPicture) waitPicture->SetActive(isLocked);
    if (isLocked) {
        shownSeconds_ = lockSecondsLeft();
        if (prompt) prompt->text = TrFormat(TextId::GateLocked, {std::to_string(shownSeconds_)});
        if (entered) entered->text.clear();
        if (progress) progress->text.clear();
        return;
    }
    shownSeconds_ = -1;
    if (prompt) prompt->text = TrFormat(TextId::GatePrompt, {std::to_string(a_), std::to_string(b_)});
    if (entered) {
        // One slot per digit of the answer; the answer's length is no secret to a grown-up.
        const size_t digits = DigitsOf(a_ * b_).size();
        std::string slots;
        for (size_t i = 0; i < digits; ++i) {
            if (i) slots += "  ";
            slots += i < entry_.size() ? std::to_string(entry_[i]) : "_";
        }
        entered->text = slots;
    }
    if (progress) {
        // A dot for each product of the row: filled once answered.
        std::string dots;
        for (int i = 0; i < kQuestions; ++i) {
            if (i) dots += " ";
            dots += i < answered_ ? "●" : "○";
        }
        progress->text = dots;
    }
}

}  // namespace game

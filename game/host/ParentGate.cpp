/*
 * Holds a request back until someone taps the digits that the prompt spells out as words. Guard
 * runs the action at once, drops it, or hands it to Open, which keeps it in pending_ and draws a
 * question. PressDigit compares each tap with question_ and runs the kept action after the last
 * right one. Passing and cancelling both end in Close, which empties pending_ and the two digit
 * lists, so one opening runs its action at most once.
 */
#include "game/host/ParentGate.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"

namespace game {

engine::Handle<ParentGate> ParentGate::instance;

namespace {

constexpr std::array<const char*, 10> kEnglish = {"zero", "one", "two",   "three", "four",
                                                  "five", "six", "seven", "eight", "nine"};
constexpr std::array<const char*, 10> kChinese = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

bool English() { return engine::PlayerPrefs::GetString("lang") == "en"; }

}  // namespace

bool ParentGate::Enabled() { return engine::PlayerPrefs::GetInt(kSettingKey, 1) != 0; }

void ParentGate::SetEnabled(bool on) {
    engine::PlayerPrefs::SetInt(kSettingKey, on ? 1 : 0);
    engine::Log::Write(on ? "parent gate: on" : "parent gate: off");
}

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
    // The first gate to wake holds the role for as long as its handle is live; a later one does
    // not take it over.
    if (!instance) instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (panel) panel->SetActive(false);
}

void ParentGate::Update() {
    if (shown() && engine::Input::GetKeyDown(engine::Key::Back)) Cancel();
}

bool ParentGate::shown() const { return panel && panel->activeInHierarchy(); }

std::string ParentGate::WrittenQuestion(const std::vector<int>& digits, bool english) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i) out += english ? ", " : "、";
        const int d = digits[i];
        // The range check keeps the index inside the ten-word tables.
        if (d >= 0 && d <= 9) out += english ? kEnglish[size_t(d)] : kChinese[size_t(d)];
    }
    return out;
}

void ParentGate::Open(const std::string& what, std::function<void()> action) {
    pending_ = std::move(action);
    // Reset here and not in NewQuestion, which also runs after a wrong digit: the count has to
    // carry over from one question to the next within an opening.
    wrong_ = 0;
    NewQuestion();
    if (panel) panel->SetActive(true);
    engine::Log::Write("parent gate: asking before " + what);
}

void ParentGate::NewQuestion() {
    question_.clear();
    answer_.clear();
    for (int i = 0; i < kDigits; ++i) question_.push_back(engine::Random::Global().Range(0, 10));
    Refresh();
}

void ParentGate::PressDigit(int digit) {
    // A full answer closes the gate, so answer_ is shorter than question_ whenever a press gets
    // past this line, and the index below stays in range.
    if (!shown() || question_.empty()) return;
    answer_.push_back(digit);
    // Comparing the newest digit is enough, as the earlier ones have already matched. With the
    // question 7, 2, 5, 1 and the taps 7, 3, answer_ holds two digits and 3 is compared with
    // question_[1], which is 2.
    if (digit != question_[answer_.size() - 1]) {
        ++wrong_;
        engine::Log::Write("parent gate: wrong answer");
        if (wrong_ >= kTries) {
            Cancel();
            return;
        }
        NewQuestion();
        return;
    }
    if (answer_.size() < question_.size()) {
        Refresh();
        return;
    }
    engine::Log::Write("parent gate: passed");
    // Taken out before Close, which would clear it. Running it after Close lets the action call
    // Guard again without its new request being wiped.
    auto action = std::move(pending_);
    Close();
    if (action) action();
}

void ParentGate::Cancel() {
    if (!shown()) return;
    engine::Log::Write("parent gate: closed");
    Close();
}

void ParentGate::Close() {
    pending_ = nullptr;
    question_.clear();
    answer_.clear();
    if (panel) panel->SetActive(false);
}

void ParentGate::Refresh() {
    const bool english = English();
    if (prompt)
        prompt->text = (english ? "Grown-ups, tap:\n" : "请家长依次点击：") + WrittenQuestion(question_, english);
    if (entered) {
        std::string slots;
        for (size_t i = 0; i < question_.size(); ++i) {
            if (i) slots += "  ";
            // With 7 and 2 tapped out of four digits the slots read "7  2  _  _".
            slots += i < answer_.size() ? std::to_string(answer_[i]) : "_";
        }
        entered->text = slots;
    }
}

}  // namespace game

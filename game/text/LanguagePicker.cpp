/*
 * Shows and hides the language list and turns a pick into a language change. Each redraw stores
 * the language generation it was drawn for, and LateUpdate compares that with the current one, so
 * a change made elsewhere also reaches the label and the ticks.
 */
#include "game/text/LanguagePicker.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/text/Language.h"

namespace game {

namespace {
// The picker whose list is open (one at a time: the lists live in pop-ups).
engine::Handle<LanguagePicker> gOpen;
}  // namespace

// gOpen stays set after the list is closed, so the picker it names is asked whether the list is
// really showing.
bool LanguagePicker::ListShown() { return gOpen && gOpen->listShown(); }

bool LanguagePicker::listShown() const { return list && list->activeInHierarchy(); }

void LanguagePicker::Start() {
    if (list) list->SetActive(false);
    Refresh();
}

void LanguagePicker::Update() {
    if (listShown() && engine::Input::GetKeyDown(engine::Key::Back)) {
        engine::Input::UseKeyDown(engine::Key::Back);
        Close();
    }
}

void LanguagePicker::LateUpdate() {
    if (Language::Generation() != shownGeneration_) Refresh();
}

void LanguagePicker::OnDisable() {
    if (list) list->SetActive(false);
}

void LanguagePicker::Open() {
    if (!list) return;
    Refresh();
    list->SetAsLastSibling();  // over everything else on the pop-up's body
    list->SetActive(true);
    gOpen = this;
}

void LanguagePicker::Close() {
    if (list) list->SetActive(false);
}

void LanguagePicker::Pick(size_t index) {
    // An index past the end changes nothing and leaves the list open.
    if (index >= kLanguages.size()) return;
    Language::Choose(kLanguages[index].code);
    engine::Log::Write("language: " + std::string(kLanguages[index].code));
    Refresh();
    Close();
}

void LanguagePicker::Refresh() {
    shownGeneration_ = Language::Generation();
    const size_t current = Language::CurrentIndex();
    if (label) label->text = std::string(kLanguages[current].ownName);
    for (size_t i = 0; i < ticks.size(); ++i)
        if (ticks[i]) ticks[i]->SetActive(i == current);
}

}  // namespace game

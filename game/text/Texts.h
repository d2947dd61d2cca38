// The string table: every text a player or parent reads, in every language the game has
// (game/text/Language.h). Components and scene builders take their texts from here, never
// from a literal of their own, and the fonts the game ships are cut to the characters of
// this table (tools/fontcut/glyphs.py reads the game's sources).
//
// To add a text: a name in TextId (before Count) and its row in Texts.cpp, with all ten
// languages in the order of kLanguages. The build fails when a row is missing or out of order,
// and the string-table tests fail on an empty translation or a placeholder one language lacks.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

enum class TextId {
    WindowTitle,      // the window's title and the game's name
    HealthTitle,      // the health notice's heading
    HealthAdvice,     // its four lines
    GatePrompt,       // the parent gate's question: {0} × {1}
    GateLocked,       // the gate after three wrong answers: {0} seconds to wait
    RateQuestion,     // the rate prompt's question
    TimeLeft,         // the bonus star's first line, with its trailing space
    Collect,          // the bonus star once it can be collected
    AgeRating,        // the age badge for a value that is no age
    AgePlus,          // the age badge: {0} and a plus
    CustomerService,  // the customer-service tip: {0} is the contact address
    LevelLocked,      // tip: the level is not unlocked yet
    UnlockEarlier,    // tip: unlock the earlier levels first
    ExitQuestion,     // the exit pop-up's question
    ExitStay,         // its button that keeps playing
    ExitLeave,        // its button that closes the game
    LanguageTitle,    // the heading of the language picker
    SavingPaused,     // for the grown-up: the progress cannot be saved right now
    PageUnsupported,  // the browser page, where the browser cannot run the game: two lines
    PageOtherTab,     // the browser page, while another tab has the game open: two lines
    PageSavesLost,    // the browser page's toast when the browser keeps no saves
    Count
};

// The text in the language shown now.
const std::string& Tr(TextId id);
// The text in the language at `languageIndex` of kLanguages.
const std::string& Tr(TextId id, size_t languageIndex);
// The text with "{0}", "{1}"... replaced by the arguments, in the language shown now.
std::string TrFormat(TextId id, std::initializer_list<std::string_view> args);
// The same for a given language.
std::string TrFormat(TextId id, size_t languageIndex, std::initializer_list<std::string_view> args);

}  // namespace game

// What each mission object of the treatment level does, looked up by its object
// name: one row per item, read by the level (how a mission starts and ends), the
// drag (what the item lights, whether it keeps its wake-up place as home), the drop
// on a place and the hold over a body part (sounds, animation states, hold times).
// An object whose name has no row gets the empty rule: nothing starts, nothing lights.
#pragma once

#include <array>
#include <string_view>

namespace game {

class SoundManager;
using SoundCall = void (SoundManager::*)();

// How the level starts the mission of an item.
enum class MissionStart {
    None,
    Thermometer,  // the thermometer's frame is shown
    ItemGame,     // the item's MissionGame (drop, hold-over, razor, tweezers ...) starts
    XRay,         // the plate is shown, its game starts, it plays "RendgenIdle"
    Plasters,     // the plasters' plate is shown
    Food,         // the food plate and the items bar are shown
    MiniGame,     // the mini-game's panel is shown and its MissionGame starts
};

// Extra objects shown with the item and hidden after it.
enum class Leftovers { None, RemovedThorns, RemovedCreatures };

// What lights while the item is held (its highlight).
enum class ItemLight {
    None,
    UnhealedWounds,       // the highlights of the wounds not yet healed
    FirstUndoneWounds,    // the highlights of the first four wounds not yet done (a fifth is never lit)
    PatientEarHighlight,  // the patient's ear's first child image
    FirstPlace,           // the first drop place's image
    FirstPlaceHighlight,  // the first drop place's first child image
    PatientStomach,       // the patient's stomach place's image
    PatientBandagePlace,  // the patient's bandage place's image
};

// What the first drop place shows once the item reached it.
enum class PlaceMark { Keep, ImageOff, HighlightOff };

struct DropRule {
    bool hidesItemsBar = false;  // the items bar stays hidden for this drop
    PlaceMark onDrop = PlaceMark::Keep;
    SoundCall dropSound = nullptr;        // on arrival
    std::string_view dropState;           // the item's animation on arrival
    bool showsBandage = false;            // the patient's bandage appears, its place goes dark
    SoundCall stopAfterReport = nullptr;  // a sound stopped when the drop is reported
    bool staysInPlace = false;            // the item becomes a child of its place (the cotton in the ear)
    SoundCall useSound = nullptr;         // while it is used, before the report
    std::string_view useState;            // the item's animation while used
    std::string_view mouthUseState;       // the patient's mouth while it is used
    bool waitsLonger = false;             // the report waits a little longer (the vaccine's shot)
    bool sews = false;                    // the needle: no place of its own, it sews the shaved wound
    bool placeImageOffAfterUse = false;
};

// A body part held over, by name, with its share of the bar and the number in the log.
struct HoldTarget {
    std::string_view name;
    float share = 1;
    int logNumber = 0;  // "Zavrseno drzanje item N!" when done; 0: not logged
};

struct HoldRule {
    std::array<HoldTarget, 2> targets{};
    int targetCount = 0;           // 0: the item works on its `wounds` instead
    int woundCount = 0;            // wounds it treats
    float woundShare = 0;          // each wound's share of the bar; 0: one over the number of wounds
    bool woundsHeal = false;       // a done wound shows the healed sprite (else the item sparkles)
    bool dirtiesPerWound = false;  // the cotton stick darkens with each of the first four wounds
    bool endsOnFinish = false;     // a done target ends the mission at once (else the full bar ends it)
    // Sounds: a work sound loops while the item works (from its first contact with a
    // target it is held over); a contact sound plays on touching the target.
    SoundCall workStart = nullptr, workStop = nullptr;
    SoundCall contactStart = nullptr, contactEnd = nullptr;
    bool contactSoundLoops = false;                   // the contact sound goes on until the target is done or left
    bool contactHidesTarget = false;                  // the target's image is off while touched
    std::string_view workState, idleState;            // the item's animation while working / after
    std::string_view mouthWorkState, mouthIdleState;  // the patient's mouth while working / after
    bool particlesWhileWorking = false;               // the item's first child's particles
    bool lightWhileHeld = false;                      // the item's first child image, while over the target
    bool targetHighlightOffWhenDone = false;
    // Leaving the target or lifting the finger ends the work; for some items only
    // when it had started.
    bool exitNeedsWork = false;
    bool releaseNeedsWork = false;

    bool HasWork() const { return workStart || workState.size() || mouthWorkState.size() || particlesWhileWorking; }
};

struct ItemRule {
    std::string_view name;
    MissionStart start = MissionStart::None;
    Leftovers leftovers = Leftovers::None;
    bool lowersThermometer = false;  // the thermometer bar sinks before the mission's end
    bool staysAfterMission = false;  // still shown after its mission (the cotton in the ear)
    std::string_view gameHost;       // the child carrying the MissionGame, when not the object
    bool clearsFirstTimeStarted = false;
    std::string_view mouthAtEnd;     // the patient's mouth when the mission ends
    bool keepsWakePosition = false;  // its home is where it stands when it wakes up
    bool waitsForPouring = false;    // not picked up while a potion is being poured
    ItemLight light = ItemLight::None;
    DropRule drop;
    HoldRule hold;
};

// The rule for that object name; the empty rule when there is none.
const ItemRule& ItemRuleOf(std::string_view name);

}  // namespace game

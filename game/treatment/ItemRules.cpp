/*
 * Holds the behaviour of the level's items as data, so the drag, drop and hold components share
 * code and differ by row. The table is built on the first lookup, sorted by name and then only
 * read. Each row starts from a default ItemRule and sets just what is special to it. Sounds are
 * stored as pointers to SoundManager methods, which the components call on the current manager. An
 * unknown name yields a default row instead of a failure.
 */
#include "game/treatment/ItemRules.h"

#include <algorithm>
#include <vector>

#include "game/audio/SoundManager.h"
#include "game/treatment/TreatmentNames.h"

namespace game {

namespace {

using S = SoundManager;

// Common base for rows that the level can start as a mission; the caller fills in the rest before
// adding it.
ItemRule Mission(std::string_view name, MissionStart start) {
    ItemRule r;
    r.name = name;
    r.start = start;
    return r;
}

// The order of the blocks has no effect, because the rows are sorted at the end. Names must be
// unique: with two equal ones, the lookup would return just one of them.
std::vector<ItemRule> MakeRules() {
    std::vector<ItemRule> rules;
    auto add = [&](ItemRule r) { rules.push_back(r); };

    // The thermometer: its own frame; the mouth closes when it is done.
    {
        ItemRule r = Mission(names::kThermometerItem, MissionStart::Thermometer);
        r.mouthAtEnd = names::kMouthClosed;
        add(r);
    }

    // Items dropped on a place.
    {
        ItemRule r = Mission(names::kIceBag, MissionStart::ItemGame);
        r.lowersThermometer = true;
        r.light = ItemLight::FirstPlaceHighlight;
        r.drop.hidesItemsBar = true;
        r.drop.onDrop = PlaceMark::HighlightOff;
        r.drop.dropSound = &S::PlayIceBagSound;
        r.drop.placeImageOffAfterUse = true;
        add(r);
    }
    {
        ItemRule r = Mission(names::kBandageItem, MissionStart::ItemGame);
        r.light = ItemLight::PatientBandagePlace;
        r.drop.hidesItemsBar = true;
        r.drop.dropSound = &S::PlayBandageSound;
        r.drop.showsBandage = true;
        r.drop.stopAfterReport = &S::StopBandageSound;
        add(r);
    }
    {
        ItemRule r = Mission(names::kCottonPiece, MissionStart::ItemGame);
        r.staysAfterMission = true;
        r.light = ItemLight::PatientEarHighlight;
        r.drop.hidesItemsBar = true;
        r.drop.onDrop = PlaceMark::HighlightOff;
        r.drop.staysInPlace = true;
        add(r);
    }
    {
        ItemRule r = Mission(names::kNeedle, MissionStart::ItemGame);
        r.drop.sews = true;
        add(r);
    }
    {
        ItemRule r = Mission(names::kSpoon, MissionStart::ItemGame);
        r.lowersThermometer = true;
        r.drop.hidesItemsBar = true;
        r.drop.useSound = &S::PlaySyrupSound;
        r.drop.useState = names::kGiveSirup;
        r.drop.mouthUseState = names::kMouthSwallow;
        add(r);
    }
    {
        ItemRule r = Mission(names::kVakcine, MissionStart::ItemGame);
        r.light = ItemLight::FirstPlace;
        r.drop.hidesItemsBar = true;
        r.drop.onDrop = PlaceMark::ImageOff;
        r.drop.dropSound = &S::PlayVakcineSound;
        r.drop.dropState = names::kVakcineShot;
        r.drop.waitsLonger = true;
        add(r);
    }

    // Items held over a body part.
    {
        ItemRule r = Mission(names::kEyeDropsBottle, MissionStart::ItemGame);
        // Each target has its name, its share of the bar and the number logged when it is done.
        // The two shares of 0.5 add up to a full bar, and the item ends only when both eyes are
        // done.
        r.hold.targets = {HoldTarget{names::kLeftEye, 0.5f, 2}, HoldTarget{names::kRightEye, 0.5f, 3}};
        r.hold.targetCount = 2;
        add(r);
    }
    {
        ItemRule r = Mission(names::kNoseDropsBottle, MissionStart::ItemGame);
        r.lowersThermometer = true;
        // A single target takes the whole bar with share 1, and the log number 0 writes no log
        // line.
        r.hold.targets[0] = {names::kNose, 1, 0};
        r.hold.targetCount = 1;
        // Ends through EndWithFinish as soon as the target is done, which also switches off the
        // target's collider. The rows that set this have one target each, so no other target is
        // cut short.
        r.hold.endsOnFinish = true;
        r.hold.workStart = &S::PlayNoseDropsSound;
        r.hold.workStop = &S::StopNoseDropsSound;
        r.hold.workState = names::kNoseDropsActive;
        r.hold.idleState = names::kNoseDropsInactive;
        r.hold.targetHighlightOffWhenDone = true;
        // Together with the next flag, keeps EndWork from running on an exit or release when no
        // drops were falling.
        r.hold.exitNeedsWork = true;
        r.hold.releaseNeedsWork = true;
        add(r);
    }
    {
        ItemRule r = Mission(names::kUltraSound, MissionStart::ItemGame);
        r.light = ItemLight::PatientStomach;
        r.hold.targets[0] = {names::kStomackPlace, 1, 0};
        r.hold.targetCount = 1;
        r.hold.endsOnFinish = true;
        r.hold.contactStart = &S::PlayUltrasoundSound;
        r.hold.contactEnd = &S::StopUltrasoundSound;
        // Makes the hold component remember that the sound is on, so it is stopped when the target
        // is done or the item is hidden, not only on exit.
        r.hold.contactSoundLoops = true;
        // The place's image goes off on contact and comes back when the probe leaves.
        r.hold.contactHidesTarget = true;
        add(r);
    }
    {
        ItemRule r = Mission(names::kMouthSpray, MissionStart::ItemGame);
        r.hold.targets[0] = {names::kMouth, 1, 0};
        r.hold.targetCount = 1;
        r.hold.endsOnFinish = true;
        r.hold.workStart = &S::PlaySpraySound;
        r.hold.workStop = &S::StopSpraySound;
        // Played on the patient's mouth, not on the spray: it opens when the work starts and
        // closes in EndWork.
        r.hold.mouthWorkState = names::kMouthOpen;
        r.hold.mouthIdleState = names::kMouthClosed;
        r.hold.particlesWhileWorking = true;
        add(r);
    }
    {
        ItemRule r = Mission(names::kEarLamp, MissionStart::ItemGame);
        r.hold.targets[0] = {names::kEar, 1, 0};
        r.hold.targetCount = 1;
        r.hold.endsOnFinish = true;
        r.hold.contactStart = &S::PlayTurnOnLampSound;
        // The same sound marks both touching and leaving the ear, so ending the contact plays a
        // sound here instead of stopping one.
        r.hold.contactEnd = &S::PlayTurnOnLampSound;
        r.hold.lightWhileHeld = true;
        add(r);
    }
    {
        ItemRule r = Mission(names::kCreme, MissionStart::ItemGame);
        r.light = ItemLight::UnhealedWounds;
        // An upper limit, not an exact number: a level may list four wounds. With no share set in
        // this row, the bar is divided by the number listed.
        r.hold.woundCount = 5;
        // Sends a finished wound through FinishWound, which swaps its sprite; without it the wound
        // only sparkles and keeps its look.
        r.hold.woundsHeal = true;
        r.hold.workStart = &S::PlayCremeSound;
        r.hold.workStop = &S::StopCremeSound;
        r.hold.workState = names::kCremeActive;
        r.hold.idleState = names::kCremeIdle;
        r.hold.releaseNeedsWork = true;
        add(r);
    }
    {
        ItemRule r = Mission(names::kCottonStickItem, MissionStart::ItemGame);
        // Goes by the done flags of the first four wounds, where the creme goes by the wound's
        // sprite.
        r.light = ItemLight::FirstUndoneWounds;
        r.hold.woundCount = 5;
        r.hold.woundsHeal = true;
        // Each of the first four wounds adds 0.25 to the alpha of the stick's dirt image.
        r.hold.dirtiesPerWound = true;
        r.hold.workStart = &S::PlayRubbingSound;
        r.hold.workStop = &S::StopRubbingSound;
        add(r);
    }
    {
        ItemRule r = Mission(names::kAlcoholCoton, MissionStart::ItemGame);
        r.hold.woundCount = 2;
        // Fixed because only the first two wounds count: 2 x 0.5 fills the bar. An even split over
        // a list of four would give 0.25 each and leave it half full.
        r.hold.woundShare = 0.5f;
        r.hold.workStart = &S::PlayRubbingSound;
        r.hold.workStop = &S::StopRubbingSound;
        add(r);
    }

    // Tools with a game of their own on the item.
    add(Mission(names::kShawingItem, MissionStart::ItemGame));
    add(Mission(names::kTickRemovalBottle, MissionStart::ItemGame));
    {
        ItemRule r = Mission(names::kPincetteItem, MissionStart::ItemGame);
        r.leftovers = Leftovers::RemovedThorns;
        add(r);
    }
    {
        ItemRule r = Mission(names::kClampItem, MissionStart::ItemGame);
        r.leftovers = Leftovers::RemovedCreatures;
        add(r);
    }
    add(Mission(names::kRendgen, MissionStart::XRay));
    add(Mission(names::kPlastersScrollRect, MissionStart::Plasters));
    add(Mission(names::kFoodScrollRect, MissionStart::Food));

    // The mini-games.
    for (std::string_view game : {names::kCraneGame, names::kMouthMiniGame, names::kBonesPuzzleGame,
                                  names::kSeekAndDestroyBacterias, names::kTeethGame})
        add(Mission(game, MissionStart::MiniGame));
    {
        ItemRule r = Mission(names::kMagicPotionGame, MissionStart::MiniGame);
        r.clearsFirstTimeStarted = true;
        add(r);
    }
    {
        ItemRule r = Mission(names::kSewingWound, MissionStart::MiniGame);
        r.gameHost = names::kNeedleControler;
        add(r);
    }

    // Mini-game pieces dragged home.
    {
        // Built without Mission, so its start kind keeps the default: it is a piece inside a
        // mini-game, not a mission of its own.
        ItemRule r;
        r.name = names::kPotion;
        r.keepsWakePosition = true;
        // Read when the item is pressed: the press is dropped while any potion is pouring.
        r.waitsForPouring = true;
        add(r);
    }
    // These pieces differ only in name; each takes its position on waking as the place to return
    // to.
    for (std::string_view piece : {names::kDrill, names::kPolisher, names::kFixMaterial}) {
        ItemRule r;
        r.name = piece;
        r.keepsWakePosition = true;
        add(r);
    }
    // Must use the same ordering as the search in ItemRuleOf, or the binary search would miss
    // rows.
    std::sort(rules.begin(), rules.end(), [](const ItemRule& a, const ItemRule& b) { return a.name < b.name; });
    return rules;
}

}  // namespace

// The reference stays valid for the rest of the run, since the table is never changed after it is
// built. Names must match exactly, including case.
const ItemRule& ItemRuleOf(std::string_view name) {
    static const std::vector<ItemRule> rules = MakeRules();
    // Lets callers read any field without a null check; an object with no row simply gets the
    // default behaviour.
    static const ItemRule none;
    auto it = std::lower_bound(rules.begin(), rules.end(), name,
                               [](const ItemRule& r, std::string_view n) { return r.name < n; });
    // The search stops at the first name not less than the one asked for, so equality must still
    // be checked: "Dril" could otherwise be answered with the row of "Drill".
    return it != rules.end() && it->name == name ? *it : none;
}

}  // namespace game

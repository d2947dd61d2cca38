/*
 * Builds one table of item rows at the first lookup, sorts it by name and answers later lookups by
 * binary search. A row sets what differs from the defaults, and the drag and hold components read
 * its fields instead of testing item names themselves. Because of the sort, a new row can be added
 * anywhere, but its name must be unique and equal to the name of the scene object. An unlisted
 * name gets a shared default row, so callers never handle a missing one.
 */
#include "game/treatment/ItemRules.h"

#include <algorithm>
#include <vector>

#include "game/audio/SoundManager.h"

namespace game {

namespace {

using S = SoundManager;

// Fields other than the name and the start keep their defaults. Callers pass string literals,
// which outlive the table even if a row holds just a view of the name.
ItemRule Mission(std::string_view name, MissionStart start) {
    ItemRule r;
    r.name = name;
    r.start = start;
    return r;
}

std::vector<ItemRule> MakeRules() {
    std::vector<ItemRule> rules;
    auto add = [&](ItemRule r) { rules.push_back(r); };

    // The thermometer: its own frame; the mouth closes when it is done.
    {
        ItemRule r = Mission("ThermometerItem", MissionStart::Thermometer);
        r.mouthAtEnd = "MouthClosed";
        add(r);
    }

    // Items dropped on a place.
    {
        ItemRule r = Mission("IceBag", MissionStart::ItemGame);
        r.lowersThermometer = true;
        r.light = ItemLight::FirstPlaceHighlight;
        r.drop.hidesItemsBar = true;
        r.drop.onDrop = PlaceMark::HighlightOff;
        r.drop.dropSound = &S::PlayIceBagSound;
        r.drop.placeImageOffAfterUse = true;
        add(r);
    }
    {
        ItemRule r = Mission("BandageItem", MissionStart::ItemGame);
        r.light = ItemLight::PatientBandagePlace;
        r.drop.hidesItemsBar = true;
        r.drop.dropSound = &S::PlayBandageSound;
        r.drop.showsBandage = true;
        r.drop.stopAfterReport = &S::StopBandageSound;
        add(r);
    }
    {
        ItemRule r = Mission("CottonPiece", MissionStart::ItemGame);
        r.staysAfterMission = true;
        r.light = ItemLight::PatientEarHighlight;
        r.drop.hidesItemsBar = true;
        r.drop.onDrop = PlaceMark::HighlightOff;
        r.drop.staysInPlace = true;
        add(r);
    }
    {
        ItemRule r = Mission("Needle", MissionStart::ItemGame);
        r.drop.sews = true;
        add(r);
    }
    {
        ItemRule r = Mission("Spoon", MissionStart::ItemGame);
        r.lowersThermometer = true;
        r.drop.hidesItemsBar = true;
        r.drop.useSound = &S::PlaySyrupSound;
        r.drop.useState = "GiveSirup";
        r.drop.mouthUseState = "MouthSwallow";
        add(r);
    }
    {
        ItemRule r = Mission("Vakcine", MissionStart::ItemGame);
        r.light = ItemLight::FirstPlace;
        r.drop.hidesItemsBar = true;
        r.drop.onDrop = PlaceMark::ImageOff;
        r.drop.dropSound = &S::PlayVakcineSound;
        r.drop.dropState = "VakcineShot";
        r.drop.waitsLonger = true;
        add(r);
    }

    // Items held over a body part.
    {
        ItemRule r = Mission("EyeDropsBottle", MissionStart::ItemGame);
        // The shares add up to 1, so both eyes together fill the bar. The last number is what gets
        // logged when that eye is done.
        r.hold.targets = {HoldTarget{"LeftEye", 0.5f, 2}, HoldTarget{"RightEye", 0.5f, 3}};
        r.hold.targetCount = 2;
        add(r);
    }
    {
        ItemRule r = Mission("NoseDropsBottle", MissionStart::ItemGame);
        r.lowersThermometer = true;
        // A single target takes the full share of 1, and the 0 means that nothing is logged for
        // it.
        r.hold.targets[0] = {"Nose", 1, 0};
        r.hold.targetCount = 1;
        r.hold.endsOnFinish = true;
        r.hold.workStart = &S::PlayNoseDropsSound;
        r.hold.workStop = &S::StopNoseDropsSound;
        r.hold.workState = "NoseDropsActive";
        r.hold.idleState = "NoseDropsInactive";
        r.hold.targetHighlightOffWhenDone = true;
        // With this flag and the next, leaving the nose or releasing the pointer while no drops
        // are falling doesn't replay the idle state or stop a sound that isn't on.
        r.hold.exitNeedsWork = true;
        r.hold.releaseNeedsWork = true;
        add(r);
    }
    {
        ItemRule r = Mission("UltraSound", MissionStart::ItemGame);
        r.light = ItemLight::PatientStomach;
        r.hold.targets[0] = {"StomackPlace", 1, 0};
        r.hold.targetCount = 1;
        r.hold.endsOnFinish = true;
        r.hold.contactStart = &S::PlayUltrasoundSound;
        r.hold.contactEnd = &S::StopUltrasoundSound;
        // Tells HoldingItemOverItem to end the sound when the target is done or the item is
        // hidden; otherwise it would end just on leaving the target.
        r.hold.contactSoundLoops = true;
        r.hold.contactHidesTarget = true;
        add(r);
    }
    {
        ItemRule r = Mission("MouthSpray", MissionStart::ItemGame);
        r.hold.targets[0] = {"Mouth", 1, 0};
        r.hold.targetCount = 1;
        r.hold.endsOnFinish = true;
        r.hold.workStart = &S::PlaySpraySound;
        r.hold.workStop = &S::StopSpraySound;
        // The two "needs work" flags are not set in this row, so an exit after the treatment is
        // finished still closes the mouth.
        r.hold.mouthWorkState = "MouthOpen";
        r.hold.mouthIdleState = "MouthClosed";
        r.hold.particlesWhileWorking = true;
        add(r);
    }
    {
        ItemRule r = Mission("EarLamp", MissionStart::ItemGame);
        r.hold.targets[0] = {"Ear", 1, 0};
        r.hold.targetCount = 1;
        r.hold.endsOnFinish = true;
        r.hold.contactStart = &S::PlayTurnOnLampSound;
        // The same sound marks switching on and off. contactSoundLoops is not set here, since
        // ending a loop calls contactEnd, which in this row would play an extra sound.
        r.hold.contactEnd = &S::PlayTurnOnLampSound;
        r.hold.lightWhileHeld = true;
        add(r);
    }
    {
        ItemRule r = Mission("Creme", MissionStart::ItemGame);
        r.light = ItemLight::UnhealedWounds;
        // This is an upper bound: a patient with four wounds works too, because the loops also
        // stop at the size of the list.
        r.hold.woundCount = 5;
        // Sends a finished wound to FinishWound, which swaps its sprite; the UnhealedWounds light
        // looks at the sprite to choose what to light.
        r.hold.woundsHeal = true;
        r.hold.workStart = &S::PlayCremeSound;
        r.hold.workStop = &S::StopCremeSound;
        r.hold.workState = "CremeActive";
        r.hold.idleState = "CremeIdle";
        // A release ends the work just when some is on, while leaving a collider ends it in any
        // case, as exitNeedsWork is not set.
        r.hold.releaseNeedsWork = true;
        add(r);
    }
    {
        ItemRule r = Mission("CottonStickItem", MissionStart::ItemGame);
        r.light = ItemLight::FirstUndoneWounds;
        r.hold.woundCount = 5;
        r.hold.woundsHeal = true;
        // Each of the first four wound slots adds 0.25 to the alpha of the stick's dirt image when
        // it is done.
        r.hold.dirtiesPerWound = true;
        r.hold.workStart = &S::PlayRubbingSound;
        r.hold.workStop = &S::StopRubbingSound;
        add(r);
    }
    {
        ItemRule r = Mission("AlcoholCoton", MissionStart::ItemGame);
        r.hold.woundCount = 2;
        // Fixed because the list may be longer than the two wounds treated: with four wounds an
        // even split would give 0.25 each, and the bar would stop at half.
        r.hold.woundShare = 0.5f;
        r.hold.workStart = &S::PlayRubbingSound;
        r.hold.workStop = &S::StopRubbingSound;
        add(r);
    }

    // Tools with a game of their own on the item.
    add(Mission("ShawingItem", MissionStart::ItemGame));
    add(Mission("TickRemovalBottle", MissionStart::ItemGame));
    {
        ItemRule r = Mission("PincetteItem", MissionStart::ItemGame);
        r.leftovers = Leftovers::RemovedThorns;
        add(r);
    }
    {
        ItemRule r = Mission("ClampItem", MissionStart::ItemGame);
        r.leftovers = Leftovers::RemovedCreatures;
        add(r);
    }
    add(Mission("Rendgen", MissionStart::XRay));
    add(Mission("PlastersScrollRect", MissionStart::Plasters));
    add(Mission("FoodScrollRect", MissionStart::Food));

    // The mini-games.
    for (std::string_view game :
         {"CraneGame", "MouthMiniGame", "BonesPuzzleGame", "SeekAndDestroyBacterias", "TeethGame"})
        add(Mission(game, MissionStart::MiniGame));
    {
        ItemRule r = Mission("MagicPotionGame", MissionStart::MiniGame);
        r.clearsFirstTimeStarted = true;
        add(r);
    }
    {
        ItemRule r = Mission("SewingWound", MissionStart::MiniGame);
        r.gameHost = "NeedleControler";
        add(r);
    }

    // Mini-game pieces dragged home.
    {
        ItemRule r;
        // Built without Mission, so its start keeps the default: this is a piece of a mini-game,
        // not an item with a start of its own.
        r.name = "Potion";
        r.keepsWakePosition = true;
        r.waitsForPouring = true;
        add(r);
    }
    for (std::string_view piece : {"Drill", "Polisher", "FixMaterial"}) {
        ItemRule r;
        r.name = piece;
        // Makes Awake record where the piece lies, so that it glides back to that spot when let
        // go.
        r.keepsWakePosition = true;
        add(r);
    }
    // The lookup compares names with the same operator, so the order must be this one or the
    // binary search would miss rows.
    std::sort(rules.begin(), rules.end(), [](const ItemRule& a, const ItemRule& b) { return a.name < b.name; });
    return rules;
}

}  // namespace

const ItemRule& ItemRuleOf(std::string_view name) {
    // Built once, at the first call, and not changed afterwards, so the returned references stay
    // valid and callers may hold on to them.
    static const std::vector<ItemRule> rules = MakeRules();
    static const ItemRule none;
    auto it = std::lower_bound(rules.begin(), rules.end(), name,
                               [](const ItemRule& r, std::string_view n) { return r.name < n; });
    // The search gives the first name not less than the wanted one, so the equality test is
    // needed: "Ear" would land on "EarLamp" and has to get the default row.
    return it != rules.end() && it->name == name ? *it : none;
}

}  // namespace game

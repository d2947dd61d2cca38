/*
 * Connects the data folder to the sprite and animator libraries at start-up. MountData comes
 * first, since the file listings and reads of the other steps go through the mounted folder.
 * RegisterArt then pairs each listed drawing with its size from the parsed table and adds it to
 * the global sprite library. RegisterResourcePaths works from what that library already holds, so
 * it has to follow RegisterArt. RegisterEmoji depends on neither.
 */
#include "content/assets/Assets.h"

#include <locale>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/assets/Sounds.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/core/Log.h"
#include "engine/data/DataFiles.h"
#include "engine/render/Sprite.h"
#include "game/host/ButtonMgr.h"
#include "game/host/ButtonScaleEff.h"

namespace content {

bool MountData(std::string& error) {
    if (!engine::DataFiles::Mount(error)) return false;
    const std::vector<std::string> sounds = SoundFiles();
    // An empty list needs its own check: the readability check below reports listed files, so it
    // has nothing to say about a manifest that lists none.
    if (sounds.empty()) {
        error = "game data incomplete: the manifest in " + engine::DataFiles::Root() + " lists no sounds";
        return false;
    }
    const std::vector<std::string> missing = engine::DataFiles::Unreadable("sounds/");
    if (!missing.empty()) {
        error = "game data incomplete: cannot read " + engine::DataFiles::PathOf(missing.front());
        // The error stays one line however many files are missing: with three unreadable sounds it
        // names the first and adds "(and 2 more sounds)".
        if (missing.size() > 1) error += " (and " + std::to_string(missing.size() - 1) + " more sounds)";
        return false;
    }
    engine::Log::Debug("data: " + engine::DataFiles::Root());
    return true;
}

std::map<std::string, engine::Vec2, std::less<>> ParseArtSizes(const std::string& text) {
    std::map<std::string, engine::Vec2, std::less<>> sizes;
    std::istringstream lines(text);
    lines.imbue(std::locale::classic());
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        // New streams take the global locale, and the classic one keeps "12.5" readable where that
        // locale uses a decimal comma.
        fields.imbue(std::locale::classic());
        std::string name;
        engine::Vec2 size;
        // "art/dog.svg 120 80" stores {120, 80} under the full name. Anything after the height is
        // ignored, and a repeated name keeps its last valid size.
        if (fields >> name >> size.x >> size.y && size.x > 0 && size.y > 0) sizes[name] = size;
    }
    return sizes;
}

namespace {

constexpr const char* kArtSizes = "art/sizes.txt";

std::map<std::string, engine::Vec2, std::less<>> ReadArtSizes() {
    const auto text = engine::DataFiles::ReadText(kArtSizes);
    if (!text) {
        engine::Log::Write("Content: no " + engine::DataFiles::PathOf(kArtSizes) +
                           "; reading every picture for its size");
        return {};
    }
    return ParseArtSizes(*text);
}

}  // namespace

int RegisterArt() {
    auto& sprites = engine::SpriteLibrary::Global();
    const std::vector<std::string> files = engine::DataFiles::EntriesUnder("art/", ".svg");
    if (files.empty()) engine::Log::Write("Content: no art listed in " + engine::DataFiles::Root());
    const auto sizes = ReadArtSizes();
    for (const std::string& file : files) {
        const size_t slash = file.rfind('/');
        // The 4 is the length of ".svg". For "art/pets/dog.svg", slash is 8 and the size 16, so 16
        // - 8 - 1 - 4 = 3 characters from index 9 give "dog". Folders are dropped, so file stems
        // must be unique across all of art/.
        const std::string stem = file.substr(slash + 1, file.size() - slash - 1 - 4);
        // The table is keyed by the listed path, not by the stem.
        const auto size = sizes.find(file);
        sprites.AddSvgFile(stem, file, size == sizes.end() ? engine::Vec2{} : size->second);
    }
    return int(files.size());
}

void RegisterEmoji() {
    auto& sprites = engine::SpriteLibrary::Global();
    // Pictures of the arcade buttons and titles; drawn at most at about 1.5x their bitmap.
    sprites.AddEmoji("emoji_cards", "\U0001F0CF");   // memory cards
    sprites.AddEmoji("emoji_mole", "\U0001F439");    // whack-a-mole (a hamster peeking out)
    sprites.AddEmoji("emoji_puzzle", "\U0001F9E9");  // match it
    sprites.AddEmoji("emoji_apple", "\U0001F34E");   // split it
    sprites.AddEmoji("emoji_paw", "\U0001F43E");     // loading screen
    sprites.AddEmoji("emoji_dog", "\U0001F436");
    sprites.AddEmoji("emoji_cat", "\U0001F431");
    sprites.AddEmoji("emoji_bunny", "\U0001F430");
    sprites.AddEmoji("emoji_bear", "\U0001F43B");
    sprites.AddEmoji("emoji_hospital", "\U0001F3E5");
}

void RegisterResourcePaths() {
    // The pulse an animator takes over from a breathing button once the game clock stops.
    engine::AnimatorControllers::Global().Add(game::ButtonScaleEff::kController, [](engine::Animator& a) {
        a.AddState("ButtonScale", engine::ClipBuilder("ButtonScale", 1.2f)
                                      .Loop()
                                      .Scale("", {{0, 1.f}, {0.6f, 1.12f}, {1.2f, 1.f}}, true)
                                      .Build());
    });
    auto& sprites = engine::SpriteLibrary::Global();
    for (int age : {3, 8, 12, 16, 18}) {
        const std::string art = "age_" + std::to_string(age);
        // Missing age art is skipped without a log line, so its resource path stays unregistered.
        if (!sprites.Contains(art)) continue;
        // A copy is renamed, so the picture can still be found as "age_3" as well as by its
        // resource path.
        engine::Sprite copy = *sprites.Find(art);
        copy.name = game::ButtonMgr::kAgeSpritePath + std::to_string(age);
        sprites.Register(std::move(copy));
    }
}

}  // namespace content

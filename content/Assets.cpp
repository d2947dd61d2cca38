/*
 * Finds asset files on disk and fills the global sprite library from them. RegisterArt lists the
 * .svg files below ArtFolder through AssetFiles and adds one entry per file; RegisterEmoji adds a
 * fixed set of glyphs to the same library. File system errors come back as error codes, so a
 * missing art folder ends in an empty list and a log line, not an exception.
 */
#include "content/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace fs = std::filesystem;

namespace content {
std::vector<fs::path> AssetFiles(const fs::path& folder, const std::string& extension, bool recursive) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    auto take = [&](const fs::directory_entry& e) {
        // The extension must match exactly, dot and case included: "cat.SVG" is not taken for
        // ".svg". A failed check leaves its code in ec, but the increment that follows overwrites
        // it, so one unreadable entry is skipped without ending the walk.
        if (e.is_regular_file(ec) && e.path().extension() == extension) out.push_back(e.path());
    };
    if (recursive) {
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            take(*it);
    } else {
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            take(*it);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string ArtFolder() { return std::string(VET_SOURCE_DIR) + "/content/art"; }

std::string SoundsFolder() {
    std::error_code ec;
#ifdef VET_GENERATED_DIR
    const std::string built = std::string(VET_GENERATED_DIR) + "/sounds";
    // The build's folder wins whenever it exists on disk; the environment is read only when it
    // does not.
    if (fs::is_directory(built, ec)) return built;
#else
    const std::string built;
#endif
    // A binary run away from its build tree is told where the sounds are.
    if (const char* env = std::getenv("VET_GENERATED_DIR"); env && *env) return std::string(env) + "/sounds";
    // Last resort: a build path that is not on disk, or an empty string when none was compiled in.
    return built;
}

int RegisterArt() {
    auto& sprites = engine::SpriteLibrary::Global();
    const auto files = AssetFiles(ArtFolder(), ".svg", true);
    if (files.empty()) engine::Log::Write("Content: no art found in " + ArtFolder());
    for (const auto& file : files) sprites.AddSvgFile(file.stem().string(), file.string());
    // Counts files, not names: equal stems in two folders count twice.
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

}  // namespace content

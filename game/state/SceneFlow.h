// The game's scene list as the code sees it: scene names, the numbers of the three
// main screens, and a scene load that writes a failure to the log instead of throwing.
#pragma once

#include <string>
#include <string_view>

namespace game {

// Build indices of the scenes. The three main screens keep the numbers the whole
// game compares with (2 main menu, 3 hospital selection, 4 treatment level), so the
// loading scene opens `loadingLevelToLoad` itself.
inline constexpr int kHealthSceneIndex = 0;
inline constexpr int kSplashSceneIndex = 1;
inline constexpr int kMainMenuScreen = 2;
inline constexpr int kHospitalSelectScreen = 3;
inline constexpr int kLevelScreen = 4;
inline constexpr int kLoadingSceneIndex = 5;
inline constexpr int kMiniGameSelectSceneIndex = 6;
inline constexpr int kMemoryGameSceneIndex = 7;
inline constexpr int kWhackAMoleSceneIndex = 8;
inline constexpr int kMatchItSceneIndex = 9;
inline constexpr int kSplitItSceneIndex = 10;

inline constexpr const char* kHealthScene = "health";
inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMainScene = "MainScene";
inline constexpr const char* kHospitalSelectScene = "HospitalSelect";
inline constexpr const char* kLevelScene = "LevelScene";
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kMiniGameSelectScene = "MiniGameSelect";
// The arcade games, opened from the mini-game selection.
inline constexpr const char* kMemoryGameScene = "MemoryGame";
inline constexpr const char* kWhackAMoleScene = "WhackAMole";
inline constexpr const char* kMatchItScene = "MatchIt";
inline constexpr const char* kSplitItScene = "SplitIt";

// Loads at the end of the frame. An unknown scene is logged as
// "Can't load scene: <reason>" and nothing is loaded; returns whether a load was asked.
bool LoadSceneLogged(const std::string& name);
bool LoadSceneLogged(int buildIndex);

// Has the pictures of that scene made ahead, in the background, so that it opens without a
// stall (in a window; headless runs draw nothing ahead). An unknown scene is ignored.
void PrepareSceneArt(const std::string& name);
void PrepareSceneArt(int buildIndex);

// Plays a state on the loading curtain: the animator on child 0 of the scene object
// "Loading" ("LoadingAppear" closes it over the screen, "LoadingDepart" opens it).
// Nothing happens in a scene without one.
void PlayLoadingCurtain(std::string_view state);

// Number of the active scene in the scene list (-1 when there is none).
int ActiveSceneNumber();
std::string ActiveSceneName();

}  // namespace game

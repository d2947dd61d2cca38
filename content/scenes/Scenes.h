// The scene builders of the game, one per scene; RegisterScenes (Content.h) gives them
// their names and numbers. Each builder first makes sure the surviving objects exist, so
// any scene can be booted on its own.
#pragma once

namespace content {

void BuildHealth();
void BuildSplash();
void BuildMainScene();
void BuildHospitalSelect();
void BuildLevelScene();
void BuildLoadingScene();
void BuildMiniGameSelect();
void BuildMemoryGame();
void BuildWhackAMole();
void BuildMatchIt();
void BuildSplitIt();

}  // namespace content

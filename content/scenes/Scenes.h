// The scene builders of the game, one per scene; RegisterScenes (Content.h) gives them
// their names and numbers. Each builder first makes sure the surviving objects exist, so
// any scene can be booted on its own.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildHealth(engine::Scene& scene);
void BuildSplash(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);
void BuildHospitalSelect(engine::Scene& scene);
void BuildLevelScene(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);
void BuildMiniGameSelect(engine::Scene& scene);
void BuildMemoryGame(engine::Scene& scene);
void BuildWhackAMole(engine::Scene& scene);
void BuildMatchIt(engine::Scene& scene);
void BuildSplitIt(engine::Scene& scene);

}  // namespace content

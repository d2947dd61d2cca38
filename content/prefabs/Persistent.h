// The objects that live for the whole process: the global state (GlobalVariables with the
// host bridge's Constant), the sound manager with its effect and music sources, and the
// channel features' objects. Every scene builder asks for them, so any scene can be the
// first one (tests boot any scene).
#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Creates whichever of the surviving objects is not there yet; both mark themselves to
// survive scene loads when they wake.
void PersistentObjects();

// "GlobalVariables" (GlobalVariables) with a child "Constant" (Constant), which survives
// with it.
engine::GameObject* GlobalState();
// "SoundManager" with "FxHolder" (one child per effect, in the manager's catalogue order)
// and "MusicHolder" ("menuMusic", "gameplayMusic"); clips are the generated sounds of the
// same names, bound as soon as they are decoded.
engine::GameObject* SoundManagerObject();
// The channel features' surviving objects: the parent gate's screen and the receiver of
// the host's rewarded-video message.
void ChannelObjects();

}  // namespace content

// The photo corner of the level: the camera button beside the happy patient, the white
// shutter flash over the whole screen and the photo dialog (the photo in a frame, a "keep"
// and a "back" picture button, and the "could not save" picture shown when keeping fails).
#pragma once

namespace engine {
class GameObject;
}

namespace game {
class PatientPhoto;
}

namespace content {

// Builds the pieces under `parent` (the level's canvas, above the level and below its
// pop-ups) on an object "PatientPhoto" and returns its PatientPhoto.
game::PatientPhoto* PatientPhotoCorner(engine::GameObject* parent);

}  // namespace content

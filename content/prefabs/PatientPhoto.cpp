#include "content/prefabs/PatientPhoto.h"

#include "content/prefabs/Ui.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/state/StateNames.h"
#include "game/treatment/PatientPhoto.h"

namespace content {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;

namespace {

// The photo is the 1280x720 frame shown at half size on the frame's white mount.
constexpr Vec2 kPhotoSize{640, 360};
constexpr Vec2 kFrameSize{720, 510};

}  // namespace

game::PatientPhoto* PatientPhotoCorner(GameObject* parent) {
    GameObject* corner = GameObject::CreateUI("PatientPhoto", parent, {1280, 720});
    corner->StretchToParent();
    Handle<game::PatientPhoto> photo = corner->AddComponent<game::PatientPhoto>();

    photo->cameraButton =
        RoundButton("CameraButton", corner, ButtonFace::Sky, "icon_camera", {430, -200}, 150, [photo] {
            if (photo) photo->TakePhoto();
        });

    GameObject* dialog = GameObject::CreateUI("PhotoDialog", corner, {1280, 720});
    dialog->StretchToParent();
    Shade("Dim", dialog, {0.12f, 0.08f, 0.16f, 0.55f})->GetComponent<engine::Image>()->raycastTarget = true;
    Picture("Frame", dialog, "photo_frame", kFrameSize, {0, 60});
    GameObject* shot = GameObject::CreateUI("Photo", dialog, kPhotoSize);
    shot->SetAnchoredPosition({0, 90});
    auto* shotImage = shot->AddComponent<engine::Image>();  // its sprite is the photo, once taken
    shotImage->preserveAspect = true;
    shotImage->raycastTarget = false;
    photo->photo = shot;
    photo->couldNotSave = Picture("CouldNotSave", dialog, "photo_not_saved", {220, 220}, {0, 90});
    RoundButton("KeepButton", dialog, ButtonFace::Mint, "icon_ok", {120, -275}, 140, [photo] {
        if (photo) photo->Keep();
    });
    RoundButton(game::names::kBackButton, dialog, ButtonFace::Coral, "icon_back", {-120, -275}, 140, [photo] {
        if (photo) photo->Back();
    });
    photo->dialog = dialog;

    // Last, so it lies over the dialog as the shutter closes.
    GameObject* flash = Shade("Flash", corner, engine::Color::White());
    photo->flash = flash;

    // Awake has run already (the component was added before its pieces): hide them here.
    photo->cameraButton->SetActive(false);
    photo->couldNotSave->SetActive(false);
    dialog->SetActive(false);
    flash->SetActive(false);
    return photo.get();
}

}  // namespace content

#include "content/prefabs/ExitQuestionPanel.h"

#include "content/prefabs/Ui.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/host/ExitQuestion.h"
#include "game/host/HostOverlay.h"

namespace content {

using engine::GameObject;
using engine::Handle;

namespace {

// A round answer button: its picture above, its word below, both inside the face.
GameObject* Answer(const std::string& name, GameObject* body, ButtonFace face, const std::string& icon,
                   game::TextId word, float diameter, engine::Vec2 position, std::function<void()> onClick) {
    GameObject* button = RoundButton(name, body, face, icon, position, diameter, std::move(onClick));
    if (GameObject* picture = button->FindChild("Icon")) {
        picture->SetAnchoredPosition({0, diameter * 0.14f});
        picture->SetSizeDelta({diameter * 0.4f, diameter * 0.4f});
    }
    LocalizedLabel("Label", button, word, diameter * 0.14f, {diameter * 0.84f, diameter * 0.2f}, {0, -diameter * 0.2f},
                   palette::kWhite);
    return button;
}

}  // namespace

GameObject* ExitQuestionPanel() {
    GameObject* root = GameObject::CreateUI("ExitQuestion", nullptr, {1280, 720});
    // Above the parent gate and every scene, below the host's toasts.
    root->AddComponent<engine::Canvas>()->sortingOrder = game::HostOverlay::kSortingOrder - 5;
    auto* question = root->AddComponent<game::ExitQuestion>();
    Handle<game::ExitQuestion> asks = question;

    GameObject* panel = GameObject::CreateUI("Panel", root);
    panel->StretchToParent();
    GameObject* veil = Shade("Veil", panel, engine::Color::Hex(0x4A3A4E, 0.8f));
    veil->GetComponent<engine::Image>()->raycastTarget = true;  // nothing below takes presses

    GameObject* body = Picture("Body", panel, "panel_popup", {760, 540});
    body->GetComponent<engine::Image>()->raycastTarget = true;
    // The picture asks before the words do: the way out, and a question mark beside it.
    GameObject* picture = Picture("Picture", body, "icon_exit", {150, 150}, {-30, 150});
    Label("Mark", picture, "?", 120, {100, 150}, {130, 0}, palette::kCoralDark);
    LocalizedLabel("Question", body, game::TextId::ExitQuestion, 36, {660, 56}, {0, 40});

    // "Stay" is the default answer: the bigger button, where a hand lands first. It lies
    // where the settings' exit button was (always the last of its row, so at or right of the
    // centre), and "leave" far to the left: a second tap on exit keeps the child playing.
    Answer("StayButton", body, ButtonFace::Mint, "icon_play", game::TextId::ExitStay, 220, {110, -120}, [asks] {
        if (asks) asks->Stay();
    });
    Answer("LeaveButton", body, ButtonFace::Coral, "icon_exit", game::TextId::ExitLeave, 130, {-225, -140}, [asks] {
        if (asks) asks->Leave();
    });

    question->panel = panel;
    panel->SetActive(false);
    return root;
}

}  // namespace content

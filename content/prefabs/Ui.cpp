/*
 * Supplies the basic scene and interface objects that the other prefabs combine. Picture is the
 * base for backdrops and round buttons, and Label for localized texts. Pictures start out ignoring
 * presses; MakeButton turns that on and attaches the click listeners, so an object becomes
 * pressable only by passing through it. Listeners are added in order, the sound before the
 * caller's action.
 */
#include "content/prefabs/Ui.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/ui/Button.h"
#include "game/audio/ButtonEvents.h"
#include "game/state/MenuManager.h"
#include "game/state/NavigationButtons.h"
#include "game/state/StateNames.h"
#include "game/text/LocalizedText.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {

const char* FaceSprite(ButtonFace face) {
    switch (face) {
        case ButtonFace::Coral:
            return "button_round_coral";
        case ButtonFace::Mint:
            return "button_round_mint";
        case ButtonFace::Sky:
            return "button_round_sky";
    }
    // Reached only by a value outside the enum, which then gets the coral face.
    return "button_round_coral";
}

// The smallest thing a child's finger should have to hit.
constexpr float kMinimumTarget = 96;

}  // namespace

GameObject* MainCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<game::NavigationButtons>();
    return camera;
}

GameObject* CanvasRoot() {
    GameObject* canvas =
        GameObject::CreateUI(game::names::kCanvas, nullptr, {engine::kReferenceWidth, engine::kReferenceHeight});
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<game::MenuManager>();
    return canvas;
}

GameObject* Picture(std::string_view name, GameObject* parent, const std::string& sprite, Vec2 size, Vec2 position) {
    GameObject* obj = GameObject::CreateUI(name, parent, size);
    obj->SetAnchoredPosition(position);
    auto* image = obj->AddComponent<engine::Image>();
    image->sprite = engine::SpriteLibrary::Global().Find(sprite);
    // Switched off so that decoration, such as a button's icon, does not take the press meant for
    // what lies under it.
    image->raycastTarget = false;
    return obj;
}

GameObject* Backdrop(GameObject* parent, const std::string& sprite, std::string_view name) {
    // The zero size is a placeholder; stretching to the parent on the next line decides the real
    // one.
    GameObject* obj = Picture(name, parent, sprite, {});
    obj->StretchToParent();
    return obj;
}

engine::BoxCollider2D* Box(GameObject* obj, Vec2 size, Vec2 offset) {
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->offset = offset;
    return box;
}

GameObject* Shade(std::string_view name, GameObject* parent, engine::Color color) {
    GameObject* obj = GameObject::CreateUI(name, parent);
    obj->StretchToParent();
    auto* image = obj->AddComponent<engine::Image>();
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Global();
    // One white sprite is registered on first use and shared by all shades; the colour comes from
    // the image's tint, so a new colour needs no new sprite.
    image->sprite = sprites.Contains("solid_white") ? sprites.Find("solid_white") : sprites.AddSolid("solid_white");
    image->color = color;
    // A shade only colours the view. It does not stop presses from reaching what is beneath it.
    image->raycastTarget = false;
    return obj;
}

GameObject* Label(std::string_view name, GameObject* parent, const std::string& text, float fontSize, Vec2 size,
                  Vec2 position, engine::Color color) {
    GameObject* obj = GameObject::CreateUI(name, parent, size);
    obj->SetAnchoredPosition(position);
    auto* label = obj->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return obj;
}

GameObject* LocalizedLabel(const std::string& name, GameObject* parent, game::TextId id, float fontSize, Vec2 size,
                           Vec2 position, engine::Color color) {
    // The text is looked up once here, so the label is right from the start; the component added
    // below needs the same id to follow later language changes.
    GameObject* obj = Label(name, parent, game::Tr(id), fontSize, size, position, color);
    obj->GetComponent<engine::Text>()->shrinkToFit = true;  // some languages say it longer
    obj->AddComponent<game::LocalizedText>()->id = id;
    return obj;
}

void OnClick(GameObject* button, std::function<void()> onClick) {
    // An empty function is skipped, which lets callers pass {} for a button whose action is added
    // later. An object without a Button is passed over silently, so call this after MakeButton.
    if (!onClick) return;
    if (auto* b = button->GetComponent<engine::Button>()) b->onClick.AddListener(std::move(onClick));
}

// Call it once per object, since each call adds another Button; use OnClick for further actions.
// The image is optional here, but without one there is nothing to switch on for presses.
void MakeButton(GameObject* obj, std::function<void()> onClick, bool clickSound) {
    auto* image = obj->GetComponent<engine::Image>();
    if (image) image->raycastTarget = true;
    auto* button = obj->AddComponent<engine::Button>();
    if (clickSound) {
        // The click sound comes first, so it is heard even when the click leaves the scene.
        engine::Handle<game::ButtonEvents> events = obj->AddComponent<game::ButtonEvents>();
        // The listener holds a handle and tests it at the click, so it does nothing if the sound
        // component has gone by then.
        button->onClick.AddListener([events] {
            if (events) events->PlayButtonSound();
        });
    }
    OnClick(obj, std::move(onClick));
}

GameObject* RoundButton(std::string_view name, GameObject* parent, ButtonFace face, const std::string& icon,
                        Vec2 position, float diameter, std::function<void()> onClick, bool clickSound) {
    // Raised before anything is sized, so face and icon grow together: a diameter of 80 becomes
    // 96, with an icon of about 59.5.
    if (diameter < kMinimumTarget) diameter = kMinimumTarget;
    GameObject* obj = Picture(name, parent, FaceSprite(face), {diameter, diameter}, position);
    Picture("Icon", obj, icon, {diameter * 0.62f, diameter * 0.62f});
    // Has to follow Picture, which creates the image whose presses are switched on here.
    MakeButton(obj, std::move(onClick), clickSound);
    return obj;
}

}  // namespace content

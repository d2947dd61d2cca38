// The small pieces every screen is made of: the main camera, the canvas root, pictures,
// texts and the big round buttons. Positions and sizes are reference pixels (1280x720)
// from the centre of the parent, y up.
#pragma once

#include <functional>
#include <string>

#include "content/prefabs/Palette.h"
#include "engine/core/Math.h"
#include "game/text/Texts.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace content {

// "Main Camera", tagged "MainCamera", at z = -10, with Camera and NavigationButtons.
engine::GameObject* MainCamera();
// "Canvas": the root of the scene's user interface, with Canvas and the scene's MenuManager.
engine::GameObject* CanvasRoot();

// A picture of a sprite at its size and place; it takes no presses.
engine::GameObject* Picture(std::string_view name, engine::GameObject* parent, const std::string& sprite,
                            engine::Vec2 size, engine::Vec2 position = {});
// A picture stretched over the whole parent (a screen's background).
engine::GameObject* Backdrop(engine::GameObject* parent, const std::string& sprite,
                             std::string_view name = "Background");
// A plain coloured rectangle over the whole parent (dimming, curtains).
engine::GameObject* Shade(std::string_view name, engine::GameObject* parent, engine::Color color);
// A trigger box on `obj`, of `size` around its pivot moved by `offset` (canvas units).
engine::BoxCollider2D* Box(engine::GameObject* obj, engine::Vec2 size, engine::Vec2 offset = {});
// A text in the game's dark ink unless told otherwise.
engine::GameObject* Label(std::string_view name, engine::GameObject* parent, const std::string& text, float fontSize,
                          engine::Vec2 size, engine::Vec2 position = {}, engine::Color color = palette::kOutline);
// A label that says an entry of the string table in the language shown now, and follows
// the language when it changes (game::LocalizedText); a longer translation is drawn smaller
// to stay inside the label.
engine::GameObject* LocalizedLabel(const std::string& name, engine::GameObject* parent, game::TextId id, float fontSize,
                                   engine::Vec2 size, engine::Vec2 position = {},
                                   engine::Color color = palette::kOutline);

// The three faces of the round buttons (button_round_coral, _mint, _sky).
enum class ButtonFace { Coral, Mint, Sky };

// A round button: the face (Image, Button, and ButtonEvents for its click sound unless told
// otherwise) with the icon as child "Icon". At least 96 px across, as little fingers need.
engine::GameObject* RoundButton(std::string_view name, engine::GameObject* parent, ButtonFace face,
                                const std::string& icon, engine::Vec2 position, float diameter,
                                std::function<void()> onClick, bool clickSound = true);
// Makes any picture a button (a hospital card, an arcade tile), with the click sound
// played before `onClick` unless told otherwise.
void MakeButton(engine::GameObject* obj, std::function<void()> onClick, bool clickSound = true);
// Adds a listener to the button on the object.
void OnClick(engine::GameObject* button, std::function<void()> onClick);

}  // namespace content

// The game's colours for what the code draws itself (texts, tints, curtains); the same
// table the SVG art is drawn with (content/art/palette.md).
#pragma once

#include "engine/core/Math.h"

namespace content::palette {

inline constexpr engine::Color kOutline = engine::Color::Hex(0x4A3A4E);
inline constexpr engine::Color kInkSoft = engine::Color::Hex(0x7D6B82);
inline constexpr engine::Color kWhite = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color kCream = engine::Color::Hex(0xFFF7E6);
inline constexpr engine::Color kCreamDeep = engine::Color::Hex(0xF6E5C4);
inline constexpr engine::Color kMint = engine::Color::Hex(0x9FE5C9);
inline constexpr engine::Color kMintDark = engine::Color::Hex(0x5CC4A2);
inline constexpr engine::Color kSky = engine::Color::Hex(0x92D4F5);
inline constexpr engine::Color kSkyDark = engine::Color::Hex(0x4FAEE3);
inline constexpr engine::Color kCoral = engine::Color::Hex(0xFF8B7B);
inline constexpr engine::Color kCoralDark = engine::Color::Hex(0xE9675A);
inline constexpr engine::Color kSunflower = engine::Color::Hex(0xFFD34E);
inline constexpr engine::Color kSunDark = engine::Color::Hex(0xF2B324);
inline constexpr engine::Color kLavender = engine::Color::Hex(0xC8AAF2);
inline constexpr engine::Color kNight = engine::Color::Hex(0x3E3B78);

// The dimming behind an open pop-up.
inline constexpr engine::Color kDim = engine::Color::Hex(0x4A3A4E, 0.55f);

}  // namespace content::palette

/*
 * Named colours grouped by what they are used on, each written as one hex number with two digits
 * for red, green and blue in turn: kRed has red 0xd9, green 0x2f and blue 0x2b. Being inline
 * constexpr, they can be included from many sources without clashing definitions. Changing a value
 * here recolours everything that uses its name.
 */
#pragma once

#include "engine/math/color.h"

/// The colours of the whole game. Vary them with Color::Shaded and Lerp rather than adding near neighbours.
namespace cs::palette {

// Land and water
inline constexpr Color kGrass = Rgb(0x7aa84c);
inline constexpr Color kDryGrass = Rgb(0xb3b262);
inline constexpr Color kLeaf = Rgb(0x55923f);
inline constexpr Color kPine = Rgb(0x2f6a4a);
inline constexpr Color kAutumn = Rgb(0xd98a36);
inline constexpr Color kBlossom = Rgb(0xf2b0c4);
inline constexpr Color kBark = Rgb(0x6b4c38);
inline constexpr Color kDirt = Rgb(0x9a7651);
inline constexpr Color kSand = Rgb(0xe6cf9c);
inline constexpr Color kRock = Rgb(0x8c8683);
// Leans towards blue, its largest part, while kChalk leans towards red and yellow, which keeps the
// two near-whites apart.
inline constexpr Color kSnow = Rgb(0xf1f4f8);
inline constexpr Color kSea = Rgb(0x2a83a8);

// Roads and buildings
inline constexpr Color kAsphalt = Rgb(0x4a4c55);
inline constexpr Color kConcrete = Rgb(0xb5b2ab);
inline constexpr Color kPlaster = Rgb(0xeee0c6);
inline constexpr Color kStone = Rgb(0xc4b193);
inline constexpr Color kBrick = Rgb(0xb0604a);
inline constexpr Color kRoofTile = Rgb(0xc4573a);
inline constexpr Color kSlate = Rgb(0x515b6e);
inline constexpr Color kWood = Rgb(0xb0824f);
inline constexpr Color kWindow = Rgb(0x35506b);
inline constexpr Color kLamplight = Rgb(0xffe2a3);

// Machines
inline constexpr Color kSteel = Rgb(0x98a2ad);
inline constexpr Color kChrome = Rgb(0xd9dee4);
inline constexpr Color kGraphite = Rgb(0x393c44);
// The darkest entry, yet short of black, so that shading can still make it darker.
inline constexpr Color kRubber = Rgb(0x1f2024);
inline constexpr Color kRust = Rgb(0x96502f);
inline constexpr Color kGold = Rgb(0xe0b04a);

// Paint, signs and markings
inline constexpr Color kChalk = Rgb(0xf4f2ec);
inline constexpr Color kRed = Rgb(0xd92f2b);
inline constexpr Color kOrange = Rgb(0xff7a1f);
inline constexpr Color kYellow = Rgb(0xffc629);
inline constexpr Color kLime = Rgb(0x93d42c);
inline constexpr Color kGreen = Rgb(0x23935a);
inline constexpr Color kTeal = Rgb(0x17b3b5);
inline constexpr Color kBlue = Rgb(0x2568dc);
inline constexpr Color kNavy = Rgb(0x213462);
inline constexpr Color kViolet = Rgb(0x7a45cf);
inline constexpr Color kPink = Rgb(0xf0559a);

}  // namespace cs::palette

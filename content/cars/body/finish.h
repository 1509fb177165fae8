#pragma once

#include "content/modelling/palette.h"

namespace cs::cars {

/// The meshes of a car, which differ in how they are lit.
enum class Piece { Body, Trim, Glow, HeadLamps, BrakeLamps, ReverseLamps, LeftIndicators, RightIndicators };
inline constexpr int kPieceCount = 8;

/// What a surface is made of. The colour's alpha is how much it reflects.
struct Finish {
  Piece piece = Piece::Trim;
  Color color;
};

constexpr Finish Gloss(Color color) { return {Piece::Trim, color}; }
constexpr Finish Glow(Color color) { return {Piece::Glow, color}; }

inline constexpr Finish kPaint{Piece::Body, kWhite};
inline constexpr Finish kGlass = Gloss(Rgb(0x1b2a3a));
inline constexpr Finish kBlackGloss = Gloss(Rgb(0x16171b, 0.35f));
inline constexpr Finish kPlastic = Gloss(Rgb(0x2c2e34, 0.05f));
inline constexpr Finish kVoid = Gloss(Rgb(0x0c0d10, 0));
inline constexpr Finish kChrome = Gloss(palette::kChrome);
inline constexpr Finish kAlloy = Gloss(palette::kSteel.WithAlpha(0.4f));
inline constexpr Finish kPlate = Gloss(palette::kChalk.WithAlpha(0.1f));
inline constexpr Finish kHeadLamp{Piece::HeadLamps, Rgb(0xf4f8ff)};
inline constexpr Finish kBrakeLamp{Piece::BrakeLamps, Rgb(0xff2620)};
inline constexpr Finish kReverseLamp{Piece::ReverseLamps, Rgb(0xd8dade)};
inline constexpr Finish kIndicator{Piece::RightIndicators, Rgb(0xffa01e)};

inline constexpr Finish kTailGlow = Glow(Rgb(0xe8261c));

}  // namespace cs::cars

#pragma once

/// The layers of the game's scenes. Some numbers serve two purposes.
namespace cs::Layer {

inline constexpr int Default = 0;
inline constexpr int Water = 4;
inline constexpr int Player = 8;
inline constexpr int World = 9;
inline constexpr int Load = 11;  // solid, and the magnet can take it
inline constexpr int RocketTarget = 12;
inline constexpr int SmallObject = 13;
inline constexpr int CrashZone = 13;
inline constexpr int MediumObject = 14;
inline constexpr int MagnetRange = 14;
inline constexpr int LargeObject = 15;
inline constexpr int Ghost = 16;  // an AI car passing through the world
inline constexpr int FailZone = 19;
inline constexpr int WayPoint = 20;
inline constexpr int Wall = 21;
inline constexpr int Trees = 22;
inline constexpr int Grass = 23;
inline constexpr int PaintCanvas = 24;
inline constexpr int Rope = 25;  // chains and ladders under the helicopter, which they never meet

}  // namespace cs::Layer

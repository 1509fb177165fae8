#pragma once

#include <optional>

#include "game/core/save/game_data.h"

namespace cs {

/// The save record's file, an MS-NRBF stream.
struct SaveLoadManager {
  static constexpr auto fileName = "RaceGameData";
  /// Recorded in every stream the game writes; files with another name do not read back.
  static constexpr auto kLibraryName = "Countersteer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  /// Writes the record only when there is no file yet.
  static void SaveDefualtData(const GameData& data);
  /// Writes the record with the settings store, as one change, behind the frame. A failure is logged and leaves the
  /// old files; the store keeps the record and writes it with its next save.
  static void SaveDate(const GameData& data);
  /// The record as the last save left it, written yet or not. Nothing when the file is missing, or is damaged and
  /// has been set aside. A field that holds what the game never writes there takes its default, and the rest is kept.
  static std::optional<GameData> LoadData();

  static std::string Encode(const GameData& data);
  static std::optional<GameData> Decode(std::string_view stream);
};

}  // namespace cs

#pragma once

#include "engine/scene/component.h"
#include "game/core/order.h"
#include "game/core/save/game_data.h"

namespace cs {

/// Owns the save record and the race and garage selections, across scenes.
class DataHandler : public Component {
 public:
  static inline Ref<DataHandler> Instance;

  GameData data;
  int selectedCarIndex = 0;
  int selectedLevelIndex = 0;
  int selectedChapterIndex = 0;
  int selectedChapterLevel = 0;
  bool freeMode = false;  // a free race records no career progress

  int Order() const override { return CallOrder::kDataHandler; }
  void OnCreate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { Save(); }

  /// Writes the record, without what is only being tried on, and the settings store's copy of the balance.
  void Save();
  /// The record as the last save left it, which the disk may not hold yet; the one in memory stays if the file
  /// cannot be read.
  void Load();

  void IncreamentBalance(int amount);
  /// Callers test the balance first where a purchase must be refused.
  void DecreamentBalance(int amount);

  /// The play mode: 1 the open world, 2 the mountain map.
  static int ModeID();
  static void SetModeID(int mode);
  bool FreeMode() const { return freeMode; }
  CarData& SelectedCar() { return data.carData.at(selectedCarIndex); }

  /// Creates the selected level's race manager.
  void InitializeGameplay();
};

}  // namespace cs

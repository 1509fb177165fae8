#pragma once

namespace cs {

/// A part of a race car that its PlayerInput runs, so that the car's parts go in one fixed order.
class IUpdateOptimizer {
 public:
  virtual ~IUpdateOptimizer() = default;
  virtual void Tick() = 0;       // each frame
  virtual void FixedTick() = 0;  // each physics step
};

}  // namespace cs

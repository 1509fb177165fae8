#pragma once

namespace cs {

/// The showroom "Garage", and the car models, reflection cubes and paint strokes that it loads by path.
void RegisterGarageScene();

}  // namespace cs

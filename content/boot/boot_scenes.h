#pragma once

namespace cs {

/// The road from the start to the main menu: Boot, Loading and FirstRun.
void RegisterBootScenes();

}  // namespace cs

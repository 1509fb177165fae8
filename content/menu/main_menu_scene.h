#pragma once

namespace cs {

void RegisterMainMenuScene();

}  // namespace cs

#pragma once

namespace cs {

/// The resource "runtime_data".
void RegisterGameAssets();

}  // namespace cs

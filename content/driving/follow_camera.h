#pragma once

namespace cs {

class SceneObject;

/// "Main Camera", low and close behind the player, with the response curves and the older missions' HUD.
SceneObject& BuildFollowCamera();

}  // namespace cs

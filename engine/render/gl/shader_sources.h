#pragma once

/// The engine's GLSL. Positions in it are relative to the eye, which keeps them precise far from the origin.
namespace cs::gl::glsl {

/// The sky's colours and the light, shared by the surface and sky shaders.
extern const char* const kAir;

/// One source for every kind of surface; defines choose the variant.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;

/// One triangle over the whole viewport, at the far plane.
extern const char* const kScreenVertex;
extern const char* const kSkyFragment;
/// Comes before an image effect's own source.
extern const char* const kEffectFragment;

extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace cs::gl::glsl

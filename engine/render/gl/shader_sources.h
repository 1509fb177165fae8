#pragma once

/// The engine's GLSL. Positions in it are relative to the eye, which keeps them precise far from the origin.
namespace cs::gl::glsl {

/// Sky, fog, daylight and shadow, for any shader.
extern const char* const kAir;
/// A mesh's attributes and its way into the picture, for a vertex shader.
extern const char* const kPlacement;

/// One source for every kind of surface; defines choose the variant.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
/// The short cut that most of the picture takes: a matte surface lit and fogged at its vertices.
extern const char* const kMatteVertex;
extern const char* const kMatteFragment;

/// One triangle over the whole viewport, at the far plane.
extern const char* const kScreenVertex;
extern const char* const kSkyFragment;
/// Comes before an image effect's own source.
extern const char* const kEffectFragment;

extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace cs::gl::glsl

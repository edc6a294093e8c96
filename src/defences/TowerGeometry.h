#pragma once
// The directions and angles the towers and their shot visuals aim with, and the two area shapes:
// the splash circle leaned towards the monsters around the target, and the spray trapezoid.

#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <span>

namespace Orvane::Construction::Tower {

// (b - a) over its 3D length, x and y kept; zero when the points are within 0.00001.
engine::Vector2 DirectionTo(engine::Vector3 a, engine::Vector3 b);
// Degrees from u to v, counter-clockwise positive (a zero cross product counts as positive); 0
// when either vector is (nearly) zero.
float SignedAngle(engine::Vector2 u, engine::Vector2 v);

// The splash circle's centre for a target at `target` with radius `radius`, given the positions of
// the colliders the range query found: those within 2R - 0.1 of the target give their angles
// around it, and the centre moves R / 2 - 0.1 along their circular median. With no angle the centre
// is the target.
engine::Vector3 SplashCentre(engine::Vector3 target, float radius, std::span<const engine::Vector3> others);

// The spray's area from `origin` along `direction` out to `range`: near edge `nearBase` wide at
// `nearDistance`, far edge `farBase` wide at the range. None when the near edge lies beyond range.
std::optional<std::array<engine::Vector2, 4>> SprayArea(engine::Vector2 origin, engine::Vector2 direction, float range,
                                                        float nearDistance, float nearBase, float farBase);

}  // namespace Orvane::Construction::Tower

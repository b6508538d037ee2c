// Components of the engine layer (renderers, colliders, bodies, particles, camera, light,
// animation, interface), written the way the content format reads them. Every engine component
// the generated content uses is named here and nowhere else.
#pragma once

#include <string>
#include <vector>

#include "json_style.h"
#include "vec3.h"

namespace levelbuilder {

struct Rgba {
  double r = 1, g = 1, b = 1, a = 1;
};
Json ToJson(Rgba c);

Json MeshRenderer(const std::string& mesh, const std::string& material);
Json BoxCollider(V3 center, V3 size, bool isTrigger, bool enabled = true);
Json CapsuleCollider(V3 center, double radius, double height, int direction, bool isTrigger);
// A body whose rotation about x and z is held (cars stay upright).
Json PhysicsBody(bool useGravity, double mass);

struct Particles {
  Rgba startColor;
  double startSize = 0.3;
  double startSpeed = 3;
  double startLifetime = 1;
  double rate = 20;   // particles per second while playing
  int burst = 0;      // particles emitted at once when it starts playing
  double radius = 1;  // emission sphere
  double gravity = 0;
  bool loop = true;
  bool playOnAwake = true;
};
Json ParticleSystem(const Particles& p);

// A legacy animation that pulses the object's scale up and back.
Json PulseAnimation(double amount, double seconds, bool playOnAwake);

Json Camera(double fieldOfView, Rgba background);
Json DirectionalLight(Rgba color, double intensity);

}  // namespace levelbuilder

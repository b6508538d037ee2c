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
  double duration = 1;
  bool looping = true;
  bool playOnAwake = true;
  double lifetime[2] = {1, 1};
  double speed[2] = {3, 3};
  double size[2] = {0.3, 0.3};
  double rotation[2] = {0, 0};  // degrees at birth
  double spin[2] = {0, 0};      // degrees per second
  Rgba startColor;
  std::vector<Rgba> palette;  // each particle picks one
  double rateOverTime = 20;
  int burst = 0;                 // particles at once when it starts playing
  std::string shape = "Sphere";  // Point, Sphere, Hemisphere, Cone (around +y), Box
  double radius = 1;
  double angle = 25;  // cone half-angle
  double gravityModifier = 0;
  double drag = 0;
  double endSizeScale = 1;
  std::string simulationSpace = "Local";
  std::string material = "Particle";
};
Json ParticleSystem(const Particles& p);

// A legacy animation with one clip asset; `playAutomatically` starts it when shown.
Json Animation(const std::string& clip, bool playAutomatically);

Json Camera(double fieldOfView, Rgba background);
Json DirectionalLight(Rgba color, double intensity);  // the scene's sun, casting soft shadows

}  // namespace levelbuilder

/*
 * Turns plain C++ values into the JSON entries of engine components, ready for the template
 * builders to add to their nodes. Each function returns a fresh object and keeps no state, so
 * calls need no order. Vectors and colours pass through ToJson, material and clip names through
 * AssetRef.
 */
#include "engine_components.h"

#include "node.h"

namespace levelbuilder {

Json ToJson(Rgba c) {
  return Json::array({Num(c.r), Num(c.g), Num(c.b), Num(c.a)});
}

Json MeshRenderer(const std::string& mesh, const std::string& material) {
  // The mesh goes in as a bare name but the material as an asset reference, in a list of one.
  return Json{
      {"type", "MeshRenderer"}, {"mesh", mesh}, {"materials", Json::array({AssetRef(material)})}};
}

Json BoxCollider(V3 center, V3 size, bool isTrigger, bool enabled) {
  Json j{{"type", "BoxCollider"},
         {"center", ToJson(center)},
         {"size", ToJson(size)},
         {"isTrigger", isTrigger}};
  // Only a disabled collider carries the key: StackBrick's gets it, FieldBrick's does not.
  if (!enabled) j["enabled"] = false;
  return j;
}

Json CapsuleCollider(V3 center, double radius, double height, int direction, bool isTrigger) {
  return Json{{"type", "CapsuleCollider"}, {"center", ToJson(center)}, {"radius", Num(radius)},
              {"height", Num(height)},     {"direction", direction},   {"isTrigger", isTrigger}};
}

Json PhysicsBody(bool useGravity, double mass) {
  return Json{{"type", "PhysicsBody"},
              {"mass", Num(mass)},
              {"useGravity", useGravity},
              {"freezeRotationX", true},
              {"freezeRotationZ", true}};
}

Json ParticleSystem(const Particles& p) {
  auto range = [](const double(&r)[2]) { return Json::array({Num(r[0]), Num(r[1])}); };
  Json j{{"type", "ParticleSystem"},
         {"duration", Num(p.duration)},
         {"looping", p.looping},
         {"playOnAwake", p.playOnAwake},
         {"startLifetime", range(p.lifetime)},
         {"startSpeed", range(p.speed)},
         {"startSize", range(p.size)},
         {"startColor", ToJson(p.startColor)}};
  // A pair is left out only when both ends are 0; Confetti's rotation of 0 to 360 is written
  // because its second end is not.
  if (p.rotation[0] != 0 || p.rotation[1] != 0) j["startRotation"] = range(p.rotation);
  if (p.spin[0] != 0 || p.spin[1] != 0) j["angularVelocity"] = range(p.spin);
  if (!p.palette.empty()) {
    Json palette = Json::array();
    for (Rgba c : p.palette)
      palette.push_back(ToJson(c));
    j["palette"] = palette;
  }
  j["rateOverTime"] = Num(p.rateOverTime);
  // The whole burst comes at time 0: Confetti pairs a burst of 80 with a rate of 0, so no stream
  // of flakes follows.
  if (p.burst > 0) j["bursts"] = Json::array({Json{{"time", 0}, {"count", p.burst}}});
  j["shape"] = p.shape;
  j["radius"] = Num(p.radius);
  if (p.shape == "Cone") j["angle"] = Num(p.angle);
  j["gravityModifier"] = Num(p.gravityModifier);
  j["drag"] = Num(p.drag);
  j["endSizeScale"] = Num(p.endSizeScale);
  j["simulationSpace"] = p.simulationSpace;
  j["material"] = AssetRef(p.material);
  return j;
}

Json Animation(const std::string& clip, bool playAutomatically) {
  // With false the clip waits to be played, as on the signs of NumberSign.
  return Json{
      {"type", "Animation"}, {"clip", AssetRef(clip)}, {"playAutomatically", playAutomatically}};
}

Json Camera(double fieldOfView, Rgba background) {
  return Json{{"type", "Camera"},          {"fieldOfView", Num(fieldOfView)},
              {"nearClipPlane", Num(0.3)}, {"farClipPlane", 1500},
              {"clearFlags", "Skybox"},    {"backgroundColor", ToJson(background)}};
}

Json DirectionalLight(Rgba color, double intensity) {
  return Json{{"type", "Light"},
              {"color", ToJson(color)},
              {"intensity", Num(intensity)},
              {"shadows", "Soft"}};
}

}  // namespace levelbuilder

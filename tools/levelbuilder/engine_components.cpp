#include "engine_components.h"

#include "node.h"

namespace levelbuilder {

Json ToJson(Rgba c) {
  return Json::array({Num(c.r), Num(c.g), Num(c.b), Num(c.a)});
}

Json MeshRenderer(const std::string& mesh, const std::string& material) {
  return Json{
      {"type", "MeshRenderer"}, {"mesh", mesh}, {"materials", Json::array({AssetRef(material)})}};
}

Json BoxCollider(V3 center, V3 size, bool isTrigger, bool enabled) {
  Json j{{"type", "BoxCollider"},
         {"center", ToJson(center)},
         {"size", ToJson(size)},
         {"isTrigger", isTrigger}};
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
  return Json{{"type", "ParticleSystem"},
              {"startColor", ToJson(p.startColor)},
              {"startSize", Num(p.startSize)},
              {"startSpeed", Num(p.startSpeed)},
              {"startLifetime", Num(p.startLifetime)},
              {"rateOverTime", Num(p.rate)},
              {"burstCount", p.burst},
              {"shapeRadius", Num(p.radius)},
              {"gravityModifier", Num(p.gravity)},
              {"loop", p.loop},
              {"playOnAwake", p.playOnAwake}};
}

Json PulseAnimation(double amount, double seconds, bool playOnAwake) {
  return Json{{"type", "Animation"},
              {"clip", "Pulse"},
              {"amount", Num(amount)},
              {"length", Num(seconds)},
              {"playAutomatically", playOnAwake}};
}

Json Camera(double fieldOfView, Rgba background) {
  return Json{{"type", "Camera"},
              {"fieldOfView", Num(fieldOfView)},
              {"nearClipPlane", Num(0.3)},
              {"farClipPlane", 1000},
              {"backgroundColor", ToJson(background)}};
}

Json DirectionalLight(Rgba color, double intensity) {
  return Json{{"type", "Light"},
              {"lightType", "Directional"},
              {"color", ToJson(color)},
              {"intensity", Num(intensity)}};
}

}  // namespace levelbuilder

/*
 * Ties the scene's colliders and bodies to the simulation through a synced_ record kept on each
 * component: its simulation id, its slot in the world's list and the pose last sent, and for a
 * collider also scale, parent chain and layer. Pushing compares the scene with that record to skip
 * what has not changed, then brings the record up to date. Collider poses are relative to their
 * body, so colliders are attached afresh when a body comes, goes or stops being the nearest one
 * above. Events come back as collider ids, which are looked up in byId_ at the moment of delivery.
 */
#include "platform/physics/physics_world.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_body.h"

namespace sw {
namespace {

LayerMatrix MatrixOf(const ProjectSettings& project) {
  LayerMatrix m;
  for (int a = 0; a < LayerMatrix::kLayerCount; ++a) {
    for (int b = 0; b < LayerMatrix::kLayerCount; ++b)
      m.SetCollides(a, b, project.collides[a][b]);
  }
  return m;
}

// The nearest body in the world on the object or above it.
PhysicsBody* NearestBody(const GameObject& go) {
  for (Transform* t = &go.transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* body = dynamic_cast<PhysicsBody*>(c.get());
      // A body not yet in the world has no id to attach to, so the walk goes past it to one
      // further up; Add(PhysicsBody&) puts this right later through Reattach.
      if (body && body->inWorld()) return body;
    }
  }
  return nullptr;
}

void LogBadCollider(const Collider& c, const Error& problem) {
  const TypeDesc* type = TypeRegistry::Of(c);
  Debug::LogError(fmt::format("object '{}': {}: {}; left out of the physics world",
                              c.gameObject().name(), type ? type->name : "Collider",
                              problem.message));
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  // Read once: project settings changed after construction do not reach the simulation from here.
  simulation_.SetLayerMatrix(MatrixOf(Engine::current().project()));
}

PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders_)
    watch_.Unwatch(c->transform());
}

PhysicsWorld* PhysicsWorld::Find() {
  return Engine::exists() ? Engine::current().FindSystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
  if (PhysicsWorld* world = Find()) return *world;
  return Engine::current().Install<PhysicsWorld>();
}

// Pushing first makes the step start from where the scene now stands, and reading back before
// delivery lets handlers find this step's poses on their transforms.
void PhysicsWorld::PhysicsStep(float dt) {
  PushTransforms();
  simulation_.Step(dt);
  ReadBackBodies();
  DeliverEvents();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                bool hitTriggers) {
  PushTransforms();  // code may have moved things since the last step
  auto hit = simulation_.Raycast(origin, direction, maxDistance, layerMask, hitTriggers);
  if (!hit) return {};
  return RaycastHit{Find(hit->collider), hit->point, hit->normal, hit->distance};
}

Collider* PhysicsWorld::Find(ColliderId id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

// --- membership ---

void PhysicsWorld::Add(Collider& c) {
  // A nonzero id means the collider is already in the world, perhaps switched off, so adding it
  // again only switches it on and makes no second record.
  if (c.synced_.id != 0) {
    SetEnabled(c, true);
    return;
  }
  PhysicsBody* body = NearestBody(c.gameObject());
  ChainPose p = PoseIn(c.transform(), body ? &body->transform() : nullptr);
  // The scale goes into the shape, while the pose is relative to the body, or to the world when
  // there is none.
  ColliderDesc desc{c.Shape(p.scale), c.isTrigger(), c.gameObject().layer(),
                    body ? body->synced_.id : kNoBody, p.pose};
  // The shape is checked only once the layer has passed, so one problem at most is logged. A
  // refused collider keeps id 0, which makes SetEnabled, Remove and Reattach pass over it.
  if (Expected<> usable =
          LayerMatrix::CheckLayer(desc.layer).and_then([&] { return CheckShape(desc.shape); });
      !usable) {
    LogBadCollider(c, usable.error());
    return;
  }
  c.synced_.id = simulation_.AddCollider(desc);
  // The slot is the list's size before push_back, which is the index the collider is about to
  // take.
  c.synced_ = {c.synced_.id, colliders_.size(), true, body, p.chain, p.pose, p.scale, desc.layer};
  c.synced_.seen = WorldLook::Of(c.transform());
  colliders_.push_back(&c);
  byId_[c.synced_.id] = &c;
  watch_.Watch(c.transform());
  Expect(0);  // one made before this world was
}

void PhysicsWorld::Expect(int colliders) {
  // Signed arithmetic, held at zero: a -1 arriving while expected_ is 0 leaves 0, where unsigned
  // subtraction would wrap to a huge count.
  expected_ = static_cast<std::size_t>(
      std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(expected_) + colliders, 0));
  // The capacity of colliders_ stands for all the containers below, so they must be reserved
  // together. Doubling spaces the growth out: with room for 10 and 11 expected, each gets room for
  // 22, and the next eleven colliders reserve nothing.
  std::size_t most = std::max(expected_, colliders_.size());
  if (most <= colliders_.capacity()) return;
  colliders_.reserve(2 * most);
  changed_.reserve(2 * most);
  byId_.reserve(2 * most);
  watch_.Reserve(2 * most);
  simulation_.ReserveColliders(2 * most);
}

void PhysicsWorld::SetEnabled(Collider& c, bool enabled) {
  if (c.synced_.id == 0) return;
  if (enabled) PushCollider(c);  // it may have moved while it was off
  simulation_.SetColliderEnabled(c.synced_.id, enabled);
  c.synced_.enabled = enabled;
}

// Removal swaps with the last entry: taking out slot 1 of 4 moves the collider from slot 3 into
// slot 1 and corrects its slot. If c is itself the last, both assignments change nothing. The
// record is cleared at the end because the lines before it still need the id and slot; after that
// a second Remove returns at once.
void PhysicsWorld::Remove(Collider& c) {
  if (c.synced_.id == 0) return;
  watch_.Unwatch(c.transform());
  simulation_.RemoveCollider(c.synced_.id);
  byId_.erase(c.synced_.id);
  colliders_[c.synced_.slot] = colliders_.back();
  colliders_[c.synced_.slot]->synced_.slot = c.synced_.slot;
  colliders_.pop_back();
  c.synced_ = {};
}

void PhysicsWorld::GeometryChanged(Collider& c) {
  // Uses the scale last recorded, so callers that find a new scale must store it in synced_ first.
  // A refused shape leaves the simulation with the one it had.
  ShapeDesc shape = c.Shape(c.synced_.scale);
  if (Expected<> usable = CheckShape(shape); !usable)
    LogBadCollider(c, usable.error());
  else
    simulation_.SetColliderShape(c.synced_.id, shape);
}

void PhysicsWorld::TriggerChanged(Collider& c) {
  simulation_.SetColliderTrigger(c.synced_.id, c.isTrigger());
}

void PhysicsWorld::Add(PhysicsBody& b) {
  if (b.inWorld()) return;
  ChainPose p = PoseIn(b.transform(), nullptr);
  b.synced_ = {simulation_.AddBody(p.pose), bodies_.size(), p.pose, this};
  bodies_.push_back(&b);
  // From here on synced_ must be filled in: NearestBody takes only bodies in the world, and
  // Reattach relies on it to give this body the colliders on its object and below.
  b.ApplySettings();
  Reattach(b.gameObject());
}

void PhysicsWorld::ReserveBodies(int count) {
  simulation_.ReserveBodies(count);
  bodies_.reserve(bodies_.size() + static_cast<std::size_t>(count));
}

void PhysicsWorld::Remove(PhysicsBody& b) {
  if (!b.inWorld()) return;
  simulation_.RemoveBody(b.synced_.id);  // its colliders stay where they are, static
  bodies_[b.synced_.slot] = bodies_.back();
  bodies_[b.synced_.slot]->synced_.slot = b.synced_.slot;
  bodies_.pop_back();
  b.synced_ = {};
  // The whole list is searched, because a collider moved out of b's subtree since the last push
  // may still point at b, and Reattach would not reach it.
  for (Collider* c : colliders_) {
    if (c->synced_.body == &b) c->synced_.body = nullptr;
  }
  // Runs after b.synced_ is cleared, so the search passes over b and finds the next body above, or
  // none.
  Reattach(b.gameObject());
}

void PhysicsWorld::Reattach(GameObject& subtree) {
  subtree.GetComponentsInChildren(reattached_, true);
  for (Collider* c : reattached_) {
    if (c->synced_.id != 0) Attach(*c);
  }
}

// --- keeping the simulation in step ---

void PhysicsWorld::Attach(Collider& c) {
  Collider::Synced& s = c.synced_;
  s.seen = WorldLook::Of(c.transform());
  PhysicsBody* body = NearestBody(c.gameObject());
  ChainPose p = PoseIn(c.transform(), body ? &body->transform() : nullptr);
  // Body and pose go together, since the pose means nothing without the frame it was measured in.
  simulation_.SetColliderBody(s.id, body ? body->synced_.id : kNoBody, p.pose);
  s.body = body;
  s.pose = p.pose;
  s.chain = p.chain;
  // The scale is stored before GeometryChanged reads it. The shape is left alone when the scale is
  // unchanged.
  if (p.scale != s.scale) {
    s.scale = p.scale;
    GeometryChanged(c);
  }
}

void PhysicsWorld::PushTransforms() {
  for (PhysicsBody* b : bodies_)
    PushBody(*b);
  // A collider that is off is pushed as it is switched on.
  for (Transform* t : watch_.Take()) {
    for (const auto& component : t->gameObject().components()) {
      auto* c = ComponentCast<Collider>(component.get());
      if (c && c->synced_.id != 0 && c->synced_.enabled) changed_.push_back(c);
    }
  }
  // In the order of the colliders' list, so the simulation sees the changes in the order it
  // always did.
  std::sort(changed_.begin(), changed_.end(),
            [](const Collider* a, const Collider* b) { return a->synced_.slot < b->synced_.slot; });
  ParentMemo memo;
  for (Collider* c : changed_)
    PushCollider(*c, &memo);
  changed_.clear();
}

void PhysicsWorld::PushBody(PhysicsBody& b) {
  Pose pose = PoseIn(b.transform(), nullptr).pose;
  // ReadBackBodies stores the pose it wrote to the transform, so a body that only the simulation
  // moved compares equal here; a difference means other code moved it.
  if (pose == b.synced_.pose) return;
  simulation_.SetBodyPose(b.synced_.id, pose);
  b.synced_.pose = pose;
}

void PhysicsWorld::PushCollider(Collider& c, ParentMemo* memo) {
  Collider::Synced& s = c.synced_;
  const Transform& t = c.transform();
  const Transform* frame = s.body ? &s.body->transform() : nullptr;
  ChainId chain = ChainOf(t, frame, memo);
  // Tests run from the parent chain through the look to pose and scale. The pose is worked out
  // only when the look differs, and if pose and scale then prove equal, nothing is sent.
  if (!chain.found || chain.chain != s.chain) {
    Attach(c);  // moved to another parent: it may belong to another body now
  } else if (WorldLook look = WorldLook::Of(t); look != s.seen) {
    s.seen = look;
    ChainPose p = PoseIn(t, frame, memo);
    if (p.pose != s.pose) {
      simulation_.SetColliderPose(s.id, p.pose);
      s.pose = p.pose;
    }
    if (p.scale != s.scale) {
      s.scale = p.scale;
      GeometryChanged(c);
    }
  }
  int layer = c.gameObject().layer();
  // Stands outside the branches above, so the layer is compared on each push, even when the
  // transform has not changed.
  if (layer != s.layer) {
    if (Expected<> usable = LayerMatrix::CheckLayer(layer); !usable)
      LogBadCollider(c, usable.error());  // reported once; the collider keeps its old layer
    else
      simulation_.SetColliderLayer(s.id, layer);
    s.layer = layer;
  }
}

void PhysicsWorld::ReadBackBodies() {
  for (PhysicsBody* b : bodies_) {
    Pose pose = simulation_.BodyPose(b->synced_.id);
    Transform& t = b->transform();
    t.position(pose.position);
    t.rotation(pose.rotation);
    // What the transform now says, so rounding does not look like a move at the next push.
    b->synced_.pose = PoseIn(t, nullptr).pose;
  }
}

// --- events ---

bool PhysicsWorld::Receives(const Collider& c) const {
  // Both are asked because synced_.enabled is what the world was last told, while the component's
  // own state may have changed since, for instance in a handler.
  return c.synced_.enabled && c.isActiveAndEnabled();
}

void PhysicsWorld::DeliverEvents() {
  // A copy: handlers may change the world while we go through the list. With the room the
  // simulation keeps for its events, so a step with more of them than before allocates nothing.
  const std::vector<PairEvent>& events = simulation_.events();
  if (delivering_.capacity() < events.capacity()) delivering_.reserve(events.capacity());
  delivering_.assign(events.begin(), events.end());
  for (const PairEvent& e : delivering_) {
    // Looked up anew for each event: an earlier handler may have removed the collider, and its id
    // then finds nothing and the pair is skipped.
    Collider* a = Find(e.a);
    Collider* b = Find(e.b);
    if (a == nullptr || b == nullptr) continue;
    bool begins = e.kind == PairEventKind::TriggerEnter || e.kind == PairEventKind::ContactBegin;
    if (begins && (!Receives(*a) || !Receives(*b))) {
      // Switched off by an earlier handler: the pair never met, and will meet again if both
      // are back on and touching.
      simulation_.ForgetPair(PairKey{e.a, e.b, e.kind == PairEventKind::TriggerEnter});
      continue;
    }
    Deliver(e, *a, *b, true);
    Deliver(e, *b, *a, false);
  }
  delivering_.clear();
}

void PhysicsWorld::Deliver(const PairEvent& e, Collider& self, Collider& other, bool sideA) {
  if (!Receives(self)) return;
  // Filled only for the two contact kinds; the trigger cases below pass the other collider itself
  // and must not read it.
  std::optional<Collision> collision;
  if (e.kind == PairEventKind::ContactBegin) {
    std::span<const ContactPoint> contacts = e.contacts;
    if (!sideA) {
      // Seen from side b: the normals turn round, in a list kept for its room.
      flipped_.assign(contacts.begin(), contacts.end());
      for (ContactPoint& p : flipped_)
        p.normal = -p.normal;
      contacts = flipped_;
    }
    // The velocity turns round with the normals: a normal of (0, 1, 0) and a velocity of (0, -3,
    // 0) for side a become (0, -1, 0) and (0, 3, 0) for side b.
    collision.emplace(other, contacts, sideA ? e.relativeVelocity : -e.relativeVelocity);
  } else if (e.kind == PairEventKind::ContactEnd) {
    collision.emplace(other, std::span<const ContactPoint>{}, Vector3::zero());
  }
  GameObject* receivers[2] = {&self.gameObject(), nullptr};
  // A collider on a child object also reports to its body's object. When both are the same object
  // the second place stays null, so its components are not told twice.
  if (PhysicsBody* body = self.synced_.body; body && &body->gameObject() != receivers[0]) {
    receivers[1] = &body->gameObject();
  }
  for (GameObject* go : receivers) {
    if (go == nullptr) continue;
    // By index: a handler may add components.
    for (std::size_t i = 0; i < go->components().size(); ++i) {
      Component* r = go->components()[i].get();
      // The loop reads the size again each turn, so it reaches components added by a handler, but
      // those not yet created get no event.
      if (!r->created() || !r->isActiveAndEnabled()) continue;
      switch (e.kind) {
        case PairEventKind::TriggerEnter:
          r->OnTriggerEnter(other);
          break;
        case PairEventKind::TriggerExit:
          r->OnTriggerExit(other);
          break;
        case PairEventKind::ContactBegin:
          r->OnContactBegin(*collision);
          break;
        case PairEventKind::ContactEnd:
          r->OnContactEnd(*collision);
          break;
      }
    }
  }
}

}  // namespace sw

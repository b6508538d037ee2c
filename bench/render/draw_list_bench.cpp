// Building a frame's draw list for a level-like scene of N field bricks: four platforms, four
// bridges of 25 tiles, four cars (a body model, four wheels, a stack of 8 bricks), an aura, a
// confetti burst, shadows on. Reports draw calls and drawn instances next to the time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/load_context.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"

namespace {

using namespace sw;

// Ownership moves to Resources under the given name; the returned pointer is for use only and must
// not be deleted by the caller.
Material* NewMaterial(const std::string& name, Color c, Texture* texture = nullptr) {
  auto m = std::make_unique<Material>();
  m->color(c);
  if (texture) m->mainTexture(texture);
  return static_cast<Material*>(Resources::Add(name, std::move(m)));
}

// With a parent, the position and scale are in the parent's space, since the local values are set
// after the object is attached. A null parent leaves the object at the root, where they are world
// values.
MeshRenderer* Place(Transform* parent, Vector3 at, Vector3 scale, Material* m,
                    MeshKind kind = MeshKind::Box) {
  GameObject* go = GameObject::Create("Part");
  if (parent) go->transform().SetParent(parent, false);
  go->transform().localPosition(at);
  go->transform().localScale(scale);
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh(kind);
  r->sharedMaterial(m);
  return r;
}

void BuildLevel(int bricks) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag("MainCamera");
  cam->transform().position({0, 12, -12});
  cam->transform().LookAt({0, 0, 4});
  cam->AddComponent<Camera>();
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().eulerAngles({50, 30, 0});
  sun->AddComponent<Light>();
  RenderSettings::skybox(NewMaterial("Sky", Color::white()));

  const Color colours[4] = {{0.2f, 0.5f, 1}, {1, 0.2f, 0.2f}, {1, 0.8f, 0.1f}, {0.2f, 0.8f, 0.3f}};
  Material* brick[4];
  Material* car[4];
  for (int c = 0; c < 4; ++c) {
    brick[c] = NewMaterial("Brick" + std::to_string(c), colours[c]);
    auto t = std::make_unique<Texture>();
    t->pattern = TexturePattern::Stripe;
    t->color = colours[c];
    auto* tex = static_cast<Texture*>(Resources::Add("CarTex" + std::to_string(c), std::move(t)));
    car[c] = NewMaterial("Car" + std::to_string(c), Color::white(), tex);
  }
  Material* ground = NewMaterial("Platform", {0.93f, 0.9f, 0.85f});
  Material* bridge = NewMaterial("Bridge", {0.5f, 0.55f, 0.62f});
  Material* wheel = NewMaterial("Wheel", {0.15f, 0.15f, 0.17f});
  // Two boxes are baked into one mesh, a lower hull and a smaller cabin set slightly back, so a
  // car's body costs one renderer instead of two.
  auto body = std::make_unique<Mesh>();
  MeshData shape;
  shape.Append(PrimitiveMesh(MeshKind::Box), Matrix4::TRS({0, 0.45f, 0}, {}, {1.5f, 0.55f, 2.9f}));
  shape.Append(PrimitiveMesh(MeshKind::Box),
               Matrix4::TRS({0, 0.95f, -0.25f}, {}, {1.25f, 0.5f, 1.4f}));
  body->data(shape);
  auto* bodyMesh = static_cast<Mesh*>(Resources::Add("CarBody", std::move(body)));

  for (int p = 0; p < 4; ++p)
    Place(nullptr, {0, -0.5f + p * 3.0f, p * 40.0f}, {24, 1, 20}, ground);
  // Each bridge is a ramp along z at its own x (-6, -2, 2, 6): tile 0 lies at height 0 and z 11,
  // tile 24 at height 2.4 and z 37.4.
  for (int b = 0; b < 4; ++b)
    for (int t = 0; t < 25; ++t)
      Place(nullptr, {-6.0f + b * 4, 0.1f * t, 11.0f + t * 1.1f}, {2, 0.3f, 1}, bridge);
  // Bricks fill 8 columns, then 6 rows, then move on to the next of 4 fields 40 apart, the
  // platforms' spacing in z. Brick 100 is column 4, row 0, field 2, so x is 1.2 and z is -8 + 80 =
  // 72. The grid has 192 places; from brick 192 on the positions repeat, so larger counts add
  // renderers without widening the scene.
  for (int i = 0; i < bricks; ++i) {
    float x = -10.0f + static_cast<float>(i % 8) * 2.8f;
    float z =
        -8.0f + static_cast<float>((i / 8) % 6) * 3.0f + 40.0f * static_cast<float>(i / 48 % 4);
    MeshRenderer* r = Place(nullptr, {x, 0.25f, z}, {1.2f, 0.5f, 0.8f}, brick[i % 4]);
    // Setting the colour through sharedMaterial here would turn every brick of that colour grey.
    // At 120 bricks this gives 12 of them a material of their own.
    if (i % 10 == 0) r->material()->color(Color::gray());  // shed bricks own painted copies
  }
  for (int c = 0; c < 4; ++c) {
    GameObject* root = GameObject::Create("Car");
    root->transform().position({-6.0f + c * 4, 0, 2.0f + c});
    MeshRenderer* b = Place(&root->transform(), {}, {1, 1, 1}, car[c], MeshKind::Custom);
    b->model(bodyMesh);
    // The low bit of w picks the side and the high bit the end: wheel 0 is at x -0.8, z -1 and
    // wheel 3 at x 0.8, z 1.
    for (int w = 0; w < 4; ++w)
      Place(&root->transform(), {w % 2 ? 0.8f : -0.8f, 0.3f, w / 2 ? 1.0f : -1.0f},
            {0.6f, 0.15f, 0.6f}, wheel, MeshKind::Cylinder);
    // The stack uses the same material as the field bricks of colour c, and its step of 0.55 is a
    // little more than the height scale of 0.5. The eighth brick sits at 4.15.
    for (int s = 0; s < 8; ++s)
      Place(&root->transform(), {0, 0.3f + s * 0.55f, -2.1f}, {1.2f, 0.5f, 0.8f}, brick[c]);
  }
  GameObject* confetti = GameObject::Create("Confetti");
  auto* ps = confetti->AddComponent<ParticleSystem>();
  ps->Play();
}

void BM_BuildLevelDrawList(benchmark::State& state) {
  Debug::SetEcho(false);
  RegisterRenderTypes();
  EngineOptions o;
  o.contentDir = "/nonexistent";
  Engine engine(o);
  auto& render = engine.Install<RenderSystem>();
  BuildLevel(static_cast<int>(state.range(0)));
  engine.RunFrames(10);  // particles out, storage grown
  for (auto _ : state) {
    render.Render();
    benchmark::DoNotOptimize(&render.lastFrame());  // headless, reading the list builds it
  }
  // These counters are read once after the loop, so they describe the last frame built and are not
  // totals over the iterations.
  state.counters["draw_calls"] = render.lastDrawCalls();
  state.counters["instances"] = render.lastInstanceCount();
  state.counters["renderers"] = static_cast<double>(Renderer::Visible().size());
  // Inverting the rate gives time per renderer: 1000 iterations over 500 renderers in 50 ms come
  // out as 100 ns.
  state.counters["ns_per_renderer"] = benchmark::Counter(
      static_cast<double>(state.iterations() * Renderer::Visible().size()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_BuildLevelDrawList)->Arg(120)->Arg(480)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A looping effect in its steady state (as many particles born as die each frame): one frame's
// simulation and billboards.
void BM_ParticleFrame(benchmark::State& state) {
  Debug::SetEcho(false);
  // The types have to be registered before the lookup by name further down, which uses the
  // descriptor to fill in the effect's fields.
  RegisterRenderTypes();
  EngineOptions o;
  o.contentDir = "/nonexistent";
  Engine engine(o);
  GameObject* go = GameObject::Create("Aura");
  // The object stays inactive while its fields are written and is switched on only when all of
  // them are in place.
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  // A minimal context for the field loaders: deferred work runs at once instead of being queued,
  // and references resolve to null, which suffices because the fields below hold only plain
  // values.
  struct Fields final : LoadContext {
    void Defer(std::function<void()> w) override { w(); }
    GameObject* ResolveRef(const std::string&, const std::string&) override { return nullptr; }
    GameObject* LoadTemplate(const std::string&) override { return nullptr; }
    Asset* LoadAsset(const std::string&, std::type_index) override { return nullptr; }
  } ctx;
  auto fields = nlohmann::json::parse(R"({"looping": true, "maxParticles": 100000,
      "startLifetime": [1, 1], "shape": "Sphere", "gravityModifier": 0.5, "drag": 0.3})");
  // With a lifetime of one second, the number of particles alive settles near the rate: about 100
  // for a rate of 100, far below maxParticles.
  fields["rateOverTime"] = state.range(0);
  const TypeDesc* desc = TypeRegistry::Find("ParticleSystem");
  // Each key is used directly to find a reflected field and its result is called without a test,
  // so a key added to the JSON above must match a registered field name exactly.
  for (auto it = fields.begin(); it != fields.end(); ++it)
    desc->FindField(it.key())->load(ps, it.value(), ctx);
  go->SetActive(true);
  // 90 steps are 1.5 s, longer than the one-second lifetime, so the first particles have already
  // died and births balance deaths before timing starts.
  for (int i = 0; i < 90; ++i)
    ps->Simulate(1.0f / 60);
  // The vector lives outside the loop because clear() keeps its capacity: once it has grown, the
  // iterations measure the appending and not reallocation.
  std::vector<Billboard> out;
  for (auto _ : state) {
    ps->Simulate(1.0f / 60);
    out.clear();
    ps->AppendBillboards(out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["particles"] = ps->particleCount();
  // The final particle count stands in for every iteration, which holds only because the effect
  // was brought to its steady state first.
  state.counters["ns_per_particle"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * ps->particleCount(),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_ParticleFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The interface's per-frame costs on a screen of N buttons (each a picture with a caption, in a
// grid under one panel): building the draw list a renderer draws each frame, and finding what a
// finger that goes down presses (done once per finger down).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw_list.h"

namespace {

using namespace sw;

RectTransform* Element(Transform& parent, const std::string& name, Anchors anchor, Vector2 offset,
                       Vector2 size) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetParent(&parent, false);
  auto* r = go->AddComponent<RectTransform>();
  r->anchor = anchor;
  r->offset = offset;
  r->size = size;
  return r;
}

void BuildMenu(int buttons) {
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  RectTransform* panel = Element(root->transform(), "Panel", {{0, 0}, {1, 1}}, {0, 0}, {0, 0});
  panel->gameObject().AddComponent<Image>()->raycastTarget(false);
  for (int i = 0; i < buttons; ++i) {
    Vector2 at{-450.0f + 30.0f * static_cast<float>(i % 31),
               -900.0f + 1.8f * static_cast<float>(i)};
    RectTransform* b = Element(panel->transform(), std::to_string(i), {}, at, {28, 28});
    b->gameObject().AddComponent<Image>();
    b->gameObject().AddComponent<Button>();
    RectTransform* caption = Element(b->transform(), "Caption", {{0, 0}, {1, 1}}, {0, 0}, {0, 0});
    caption->gameObject().AddComponent<Text>()->text(std::to_string(i + 1));
  }
}

void BM_DrawList(benchmark::State& state) {
  Debug::SetEcho(false);
  Engine engine;
  BuildMenu(static_cast<int>(state.range(0)));
  size_t items = 0;
  for (auto _ : state) {
    UiDrawList list = BuildUiDrawList();
    items = list.items.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_DrawList)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_PressHitTest(benchmark::State& state) {
  Debug::SetEcho(false);
  Engine engine;
  BuildMenu(static_cast<int>(state.range(0)));
  // The first button is drawn first, so it is tested last: the worst case.
  Vector2 first = GameObject::Find("0")->GetComponent<RectTransform>()->screenRect().center();
  for (auto _ : state)
    benchmark::DoNotOptimize(EventSystem::ControlAt(first));
}
BENCHMARK(BM_PressHitTest)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

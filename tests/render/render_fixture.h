// A fresh engine on the render fixtures with the render system installed.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"

namespace sw::test {

// Gives each test its own engine and resets the process-wide log capture, input and render
// settings first, so one test's leftovers do not reach the next. The helpers are static and build
// scene objects directly, so call them from a test body, once SetUp has made the engine.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Debug::ClearCapture();
    RegisterRenderTypes();
    Input::Reset();
    RenderSettings::Reset();
    EngineOptions o;
    o.contentDir = RENDER_FIXTURES;
    engine = std::make_unique<Engine>(o);
    // A borrowed pointer, of use only until TearDown resets the engine.
    render = &engine->Install<RenderSystem>();
  }
  void TearDown() override { engine.reset(); }

  // A camera tagged "MainCamera" at `position` looking along +z.
  static Camera* MakeCamera(Vector3 position = {0, 0, -10}) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag("MainCamera");
    go->transform().position(position);
    return go->AddComponent<Camera>();
  }
  // The material may be null, which leaves the renderer without one.
  static MeshRenderer* MakeBox(const std::string& name, Vector3 position, Material* m,
                               MeshKind kind = MeshKind::Box) {
    GameObject* go = GameObject::Create(name);
    go->transform().position(position);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh(kind);
    r->sharedMaterial(m);
    return r;
  }
  static Material* AddMaterial(const std::string& name, Color c) {
    auto m = std::make_unique<Material>();
    m->color(c);
    // Resources takes over the material, so callers must not delete the pointer they get. The
    // downcast holds because the asset just added is a Material.
    return static_cast<Material*>(Resources::Add(name, std::move(m)));
  }

  std::unique_ptr<Engine> engine;
  RenderSystem* render = nullptr;
};

}  // namespace sw::test

// Draws a frame's draw list with OpenGL 3.3: shadow map, sky, instanced mesh batches, then
// particle billboards. It issues exactly one draw call per entry the list counts.
#pragma once

#include "platform/backend/gl/gl_api.h"

#include <string>

#include "platform/backend/gl/gl_program.h"
#include "platform/backend/gl/gl_resources.h"
#include "platform/render/draw_list.h"

namespace sw {

class GlSceneRenderer {
 public:
  GlSceneRenderer() = default;
  GlSceneRenderer(const GlSceneRenderer&) = delete;
  GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;
  ~GlSceneRenderer();

  // Needs a current GL 3.3 context; false with `error` set if a program does not build.
  bool Init(std::string& error);
  // Draws into `framebuffer` (the window's by default), of the given size in pixels.
  void Draw(const DrawList& list, int framebufferWidth, int framebufferHeight,
            GLuint framebuffer = 0);
  [[nodiscard]] int lastDrawCalls() const { return drawCalls_; }

 private:
  void DrawShadowMap(const DrawList& list);
  void DrawSky(const DrawList& list);
  void DrawBatches(const DrawList& list);
  void DrawParticles(const DrawList& list);
  // Copies `bytes` into the per-frame instance buffer; returns the offset it landed at.
  size_t UploadInstances(const void* data, size_t bytes);
  void PointMeshInstances(size_t offset);

  GlProgram lit_, depth_, sky_, billboard_;
  GlResources resources_;
  GLuint instanceBuffer_ = 0, emptyVao_ = 0, billboardVao_ = 0, shadowFbo_ = 0, shadowTexture_ = 0;
  size_t instanceCapacity_ = 0, instanceUsed_ = 0;
  int drawCalls_ = 0;
};

}  // namespace sw

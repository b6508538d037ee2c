/*
 * Draws a DrawList with OpenGL: the shadow map first if the light casts shadows, then the sky, the
 * mesh batches and the particles into the caller's framebuffer. The instance data of these passes
 * shares one stream buffer, which Draw sizes for the whole frame; each batch appends its part and
 * points its attributes at the offset it gets back. Passes hand some depth, blend and culling
 * state on to one another, so their order matters. Init has to succeed before the first Draw.
 */
#include "platform/backend/gl/gl_scene_renderer.h"

#include "platform/backend/gl/gl_shaders.h"

#include <cstddef>

namespace sw {
namespace {

constexpr int kShadowMapSize = 2048;
constexpr GLuint kTextureUnitBase = 0, kTextureUnitShadow = 1;

// Instances are copied byte for byte, so padding would shift the attributes: 16 floats of matrix
// and 4 of colour make 80 bytes.
static_assert(sizeof(MeshInstance) == 20 * sizeof(float), "instances upload as they are");
static_assert(sizeof(Billboard) == 9 * sizeof(float), "billboards upload as they are");

void InstanceAttribute(GLuint location, GLint size, GLsizei stride, size_t offset) {
  FloatAttribute(location, size, stride, offset);
  // A divisor of one steps the attribute once per instance instead of once per vertex.
  glVertexAttribDivisor(location, 1);
}

// The model matrix takes four attribute slots, one per column.
void MatrixAttribute(GLuint first, GLsizei stride, size_t offset) {
  for (GLuint c = 0; c < 4; ++c)
    InstanceAttribute(first + c, 4, stride, offset + c * 16);
}

// The first rows of a view matrix's rotation are the camera's right and up axes in world space,
// which DrawParticles passes to its shader.
Vector3 ViewRow(const Matrix4& view, int row) {
  return {view.at(row, 0), view.at(row, 1), view.at(row, 2)};
}

}  // namespace

GlSceneRenderer::~GlSceneRenderer() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
  if (billboardVao_) glDeleteVertexArrays(1, &billboardVao_);
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
}

bool GlSceneRenderer::Init(std::string& error) {
  using namespace shaders;
  // Stops at the first program that fails, so `error` describes that one.
  if (!lit_.Build("lit", kLitVertex, kLitFragment, error) ||
      !depth_.Build("depth", kDepthVertex, kDepthFragment, error) ||
      !sky_.Build("sky", kSkyVertex, kSkyFragment, error) ||
      !billboard_.Build("billboard", kBillboardVertex, kBillboardFragment, error))
    return false;
  glGenBuffers(1, &instanceBuffer_);
  // Desktop core OpenGL refuses to draw without a bound vertex array, so the sky needs one even
  // though it reads no attributes.
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &billboardVao_);

  glGenTextures(1, &shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  FilterClamped(GL_LINEAR);
  // Sampling now returns the outcome of a depth comparison instead of the stored depth; it passes
  // where the reference is no deeper than the map.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  GLenum noColour = GL_NONE;  // glDrawBuffers: OpenGL ES has no glDrawBuffer
  // The framebuffer has no colour attachment. Desktop OpenGL 3.3 calls it incomplete if its draw
  // or read buffer names a missing one, so both are set to none before the check.
  glDrawBuffers(1, &noColour);
  glReadBuffer(GL_NONE);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) error = "shadow map framebuffer is incomplete";
  return complete;
}

void GlSceneRenderer::Draw(const DrawList& list, int framebufferWidth, int framebufferHeight,
                           GLuint framebuffer) {
  drawCalls_ = 0;
  // This sum must cover every UploadInstances call of the frame, because the buffer does not grow
  // between batches. Shadow batches count even when shadows are off, which just leaves room
  // unused.
  size_t bytes = 0;
  for (const auto& b : list.shadowBatches)
    bytes += b.models.size() * sizeof(Matrix4);
  for (const auto& b : list.batches)
    bytes += b.instances.size() * sizeof(MeshInstance);
  for (const auto& b : list.particles)
    bytes += b.billboards.size() * sizeof(Billboard);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Growing by half again spares a resize when the load creeps up: a need of 1000 bytes reserves
  // 1500, and the next frame may use 1400 without growing.
  if (bytes > instanceCapacity_) instanceCapacity_ = bytes + bytes / 2;
  // Orphaning the buffer lets the driver keep drawing last frame's data meanwhile.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
               GL_STREAM_DRAW);
  instanceUsed_ = 0;

  if (list.light.shadows) DrawShadowMap(list);

  // The shadow pass leaves its own framebuffer and viewport set, so both are set again here.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, framebufferWidth, framebufferHeight);
  Color clear = list.clearColor;
  glClearColor(clear.r, clear.g, clear.b, 1);
  // glClear obeys the depth mask, and a transparent batch may have left it off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (list.sky.enabled) DrawSky(list);
  DrawBatches(list);
  DrawParticles(list);
  glBindVertexArray(0);
}

size_t GlSceneRenderer::UploadInstances(const void* data, size_t bytes) {
  // Blocks are laid end to end: uploads of 640 and 320 bytes get offsets 0 and 640, and the next
  // starts at 960.
  size_t offset = instanceUsed_;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                  data);
  instanceUsed_ += bytes;
  return offset;
}

void GlSceneRenderer::PointMeshInstances(size_t offset) {
  // The bound vertex array records the pointers together with this buffer, so the mesh's array
  // must be bound before the call. The matrix fills slots 3 to 6 and the colour slot 7, after the
  // mesh's own 0 to 2.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  MatrixAttribute(3, sizeof(MeshInstance), offset);
  InstanceAttribute(7, 4, sizeof(MeshInstance), offset + offsetof(MeshInstance, color));
}

void GlSceneRenderer::DrawShadowMap(const DrawList& list) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // Thin shapes (bricks, tiles) would shadow themselves without the offset.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The first number scales with the triangle's slope to the light, the second is a constant push
  // away from it.
  glPolygonOffset(2.0f, 4.0f);
  // Without culling, both sides of a surface reach the map, so open or thin meshes cast shadows
  // whichever way they face.
  glDisable(GL_CULL_FACE);
  depth_.Use();
  depth_.Set("uShadowViewProjection", list.light.shadowViewProjection);
  for (const auto& batch : list.shadowBatches) {
    const GlMesh& mesh = resources_.Mesh(batch.meshKey, *batch.mesh);
    size_t offset = UploadInstances(batch.models.data(), batch.models.size() * sizeof(Matrix4));
    // Bound only after Mesh, which leaves no vertex array bound when it has to build one.
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    MatrixAttribute(3, sizeof(Matrix4), offset);
    // The lit pass shares this vertex array and leaves slot 7 enabled with an old offset. These
    // instances are bare matrices, so the slot is turned off; PointMeshInstances turns it on
    // again.
    glDisableVertexAttribArray(7);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.models.size()));
    ++drawCalls_;
  }
  // Left on, the offset would shift the depths of the visible scene too.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlSceneRenderer::DrawSky(const DrawList& list) {
  // The sky neither tests nor writes depth, so whatever is drawn after it covers it.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  sky_.Use();
  sky_.Set("uInverseViewProjection", (list.projection * list.view).Inverse());
  sky_.Set("uTop", list.sky.top);
  sky_.Set("uHorizon", list.sky.horizon);
  sky_.Set("uBottom", list.sky.bottom);
  glBindVertexArray(emptyVao_);
  // One triangle without vertex data; the vertex shader has to work out the corners itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
}

void GlSceneRenderer::DrawBatches(const DrawList& list) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // front faces wind clockwise on screen (left-handed world)
  lit_.Use();
  lit_.Set("uViewProjection", list.projection * list.view);
  lit_.Set("uShadowViewProjection", list.light.shadowViewProjection);
  lit_.Set("uLightDirection", list.light.direction);
  Color light = list.light.color;
  lit_.Set("uLightColor", Vector3{light.r, light.g, light.b} * list.light.intensity);
  lit_.Set("uAmbient", list.light.ambient);
  // With shadows off the map was not redrawn this frame, so the shader is told not to rely on it.
  lit_.Set("uShadows", list.light.shadows ? 1 : 0);
  lit_.Set("uCameraPosition", list.cameraPosition);
  // Fog takes the colour behind the scene: the horizon when the sky is drawn, else the clear
  // colour.
  lit_.Set("uFogColor", list.sky.enabled ? list.sky.horizon : list.clearColor);
  lit_.Set("uFogStart", 80.0f);
  lit_.Set("uFogEnd", 260.0f);
  lit_.Set("uBaseMap", static_cast<int>(kTextureUnitBase));
  lit_.Set("uShadowMap", static_cast<int>(kTextureUnitShadow));
  glActiveTexture(GL_TEXTURE0 + kTextureUnitShadow);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  for (const auto& batch : list.batches) {
    bool transparent = batch.blend == BlendMode::Transparent;
    // Transparent batches are hidden by nearer surfaces but write no depth themselves. Batches are
    // drawn in list order, so the list must place them after what should show through.
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    if (transparent) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      glDisable(GL_BLEND);
    }
    lit_.Set("uShadowStrength", batch.receiveShadows ? list.light.shadowStrength : 0.0f);
    lit_.Set("uLit", batch.lit ? 1 : 0);
    // TextureId binds to the active unit when it uploads. Switching to the base unit first keeps
    // it from replacing the shadow map bound before the loop.
    glActiveTexture(GL_TEXTURE0 + kTextureUnitBase);
    glBindTexture(GL_TEXTURE_2D,
                  resources_.TextureId(batch.texture ? *batch.texture : WhiteTexture()));
    const GlMesh& mesh = resources_.Mesh(batch.meshKey, *batch.mesh);
    size_t offset =
        UploadInstances(batch.instances.data(), batch.instances.size() * sizeof(MeshInstance));
    glBindVertexArray(mesh.vao);
    PointMeshInstances(offset);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
    ++drawCalls_;
  }
  // DrawParticles sets no culling of its own and relies on it being off.
  glDisable(GL_CULL_FACE);
}

void GlSceneRenderer::DrawParticles(const DrawList& list) {
  if (list.particles.empty()) return;
  glEnable(GL_DEPTH_TEST);
  // Particles are tested against the scene but write no depth, so they do not cut holes in one
  // another.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  billboard_.Use();
  billboard_.Set("uViewProjection", list.projection * list.view);
  billboard_.Set("uCameraRight", ViewRow(list.view, 0));
  billboard_.Set("uCameraUp", ViewRow(list.view, 1));
  billboard_.Set("uBaseMap", static_cast<int>(kTextureUnitBase));
  glActiveTexture(GL_TEXTURE0 + kTextureUnitBase);
  // Bound once for all batches, since neither TextureId nor UploadInstances changes the vertex
  // array.
  glBindVertexArray(billboardVao_);
  for (const auto& batch : list.particles) {
    glBindTexture(GL_TEXTURE_2D,
                  resources_.TextureId(batch.texture ? *batch.texture : WhiteTexture()));
    size_t offset =
        UploadInstances(batch.billboards.data(), batch.billboards.size() * sizeof(Billboard));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Slots 3, 4 and 5 take 4 + 1 + 4 floats, the whole 9-float record.
    InstanceAttribute(3, 4, sizeof(Billboard), offset);
    InstanceAttribute(4, 1, sizeof(Billboard), offset + offsetof(Billboard, rotation));
    InstanceAttribute(5, 4, sizeof(Billboard), offset + offsetof(Billboard, color));
    // Four strip vertices make one quad per instance; no attribute steps per vertex, so the shader
    // tells the corners apart by vertex index.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.billboards.size()));
    ++drawCalls_;
  }
  // Depth writing and blending go back to their opaque settings for whatever is drawn next.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace sw

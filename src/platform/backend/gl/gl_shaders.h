// GLSL sources of the scene programs, for GLSL 3.30 and GLSL ES 3.00 alike (GlProgram puts the
// version first). Instanced attributes: a mat4 model at locations
// 3-6 and a colour at 7 for meshes; position+size, rotation and colour for billboards.
#pragma once

namespace sw::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;

}  // namespace sw::shaders

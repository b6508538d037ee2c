/*
 * Supplies the GLSL text of four vertex and fragment pairs, for lit meshes, shadow depth, sky and
 * billboards. The stages of a pair link by name, so a varying renamed or retyped in one must
 * change in the other. The mesh and depth stages read position and model from the same locations
 * and apply the same shadow matrix, which makes stored depths comparable with those looked up
 * later.
 */
#include "platform/backend/gl/gl_shaders.h"

namespace sw::shaders {

// The shadow offset is 0.06 world units at any model scale because the normal is normalised first.
// A model scaled to zero on an axis has no inverse, which leaves its normals undefined.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
uniform mat4 uShadowViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadowPosition;
out vec3 vWorld;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  // Inverse transpose keeps normals perpendicular under non-uniform scale (flat bricks).
  vNormal = transpose(inverse(mat3(iModel))) * aNormal;
  vUv = aUv;
  vColor = iColor;
  // Looking the shadow map up a little off the surface keeps faces from shadowing themselves.
  vShadowPosition = uShadowViewProjection * vec4(world.xyz + normalize(vNormal) * 0.06, 1.0);
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
}
)";

// Shadow gives 1 for lit and 0 for shadowed, and points outside the map count as lit. With three
// of nine taps passing and a strength of 0.5, direct light is scaled by 0.67. uFogEnd must differ
// from uFogStart, as their difference is the divisor; squaring makes the halfway point only a
// quarter fog.
const char* const kLitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadowPosition;
in vec3 vWorld;
uniform sampler2D uBaseMap;
uniform sampler2DShadow uShadowMap;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform int uShadows;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform int uLit;
out vec4 fragColor;

float Shadow(float facing) {
  if (uShadows == 0 || facing <= 0.0) return 1.0;
  vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // 3 x 3 percentage-closer filter: soft edges under cars and bricks.
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float lit = 0.0;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x)
      lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z - 0.0015));
  return lit / 9.0;
}

void main() {
  vec4 base = texture(uBaseMap, vUv) * vColor;
  vec3 n = normalize(vNormal);
  float facing = dot(n, -uLightDirection);
  float shadow = mix(1.0, Shadow(facing), uShadowStrength);
  // A sky-lit top and a darker underside give shapes their form without extra lights.
  vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
  vec3 color = uLit == 1 ? base.rgb * (ambient + uLightColor * max(facing, 0.0) * shadow) : base.rgb;
  float fog = clamp((distance(vWorld, uCameraPosition) - uFogStart) / (uFogEnd - uFogStart),
                    0.0, 1.0);
  fragColor = vec4(mix(color, uFogColor, fog * fog), base.a);
}
)";

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uShadowViewProjection;
void main() { gl_Position = uShadowViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// Depth is written without any fragment output, so the body stays empty.
const char* const kDepthFragment = R"(
void main() {}
)";

// The corners (-1,-1), (3,-1) and (-1,3) come from gl_VertexID alone, so no attributes are needed.
// Depth 0.999 keeps the triangle just inside the far plane.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
  // One triangle that covers the screen.
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 0.999, 1.0);
}
)";

// Each point is divided by its own w before the subtraction, or the direction would be wrong under
// perspective. The exponent below 1 leaves the horizon colour quickly: up = 0.1 is already a
// quarter of the way to uTop.
const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
  vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  float up = dir.y;
  vec3 color = up >= 0.0 ? mix(uHorizon, uTop, pow(up, 0.6)) : mix(uHorizon, uBottom, pow(-up, 0.6));
  fragColor = vec4(color, 1.0);
}
)";

// Vertices 0 to 3 run lower left, lower right, upper left, upper right, which suits a triangle
// strip.
const char* const kBillboardVertex = R"(
layout(location = 3) in vec4 iPositionSize;
layout(location = 4) in float iRotation;
layout(location = 5) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec2 corner = vec2((gl_VertexID & 1) == 0 ? -0.5 : 0.5, (gl_VertexID & 2) == 0 ? -0.5 : 0.5);
  float a = radians(iRotation);
  vec2 turned = vec2(corner.x * cos(a) - corner.y * sin(a), corner.x * sin(a) + corner.y * cos(a));
  vec3 world = iPositionSize.xyz + (uCameraRight * turned.x + uCameraUp * turned.y) * iPositionSize.w;
  vUv = corner + 0.5;
  vColor = iColor;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kBillboardFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uBaseMap;
out vec4 fragColor;
void main() {
  vec4 c = texture(uBaseMap, vUv) * vColor;
  if (c.a < 0.01) discard;
  fragColor = c;
}
)";

}  // namespace sw::shaders

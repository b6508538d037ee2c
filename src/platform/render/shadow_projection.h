// Where the shadow map looks: an orthographic box along the light around a focus point (in
// front of the camera), snapped to whole shadow-map texels so shadows do not shimmer as the
// camera glides.
#pragma once

#include "platform/math/vector3.h"
#include "platform/render/matrix4.h"

namespace sw {

Matrix4 ShadowViewProjection(Vector3 lightDirection, Vector3 focus, float radius,
                             int mapSize = 2048);

}  // namespace sw

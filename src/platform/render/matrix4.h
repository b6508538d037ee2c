// 4x4 matrices for placing meshes and cameras. Stored column-major (m[column * 4 + row]) so a
// GPU backend uploads them as they are. World space is left-handed (y up, +z forward); view
// space keeps that: x right, y up, z into the screen.
#pragma once

#include <array>
#include <cmath>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace sw {

// Points are column vectors multiplied from the right, so a matrix's columns are the images of the
// axes and its last column is the translation. A default-constructed matrix is the identity.
struct Matrix4 {
  // Read this list column by column: the first four numbers are column 0, and a translation sits
  // in elements 12 to 14.
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  [[nodiscard]] static constexpr Matrix4 Identity() { return {}; }

  // For example at(0, 3), the x translation, is m[3 * 4 + 0] = m[12].
  [[nodiscard]] constexpr float at(int row, int column) const { return m[column * 4 + row]; }
  [[nodiscard]] constexpr float& at(int row, int column) { return m[column * 4 + row]; }

  // The product applies o first and this matrix second, so projection * view takes world points to
  // clip space. Swapping the operands gives a different transform.
  [[nodiscard]] constexpr Matrix4 operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
      for (int row = 0; row < 4; ++row) {
        // Each element is the dot product of a row of this matrix and a column of o.
        float s = 0;
        for (int k = 0; k < 4; ++k)
          s += at(row, k) * o.at(k, c);
        r.at(row, c) = s;
      }
    return r;
  }

  [[nodiscard]] constexpr Vector3 MultiplyPoint(Vector3 p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // Placement matrices give w = 1 and skip the divide. A perspective matrix gives w = view z and
    // needs it; w = 0 has no finite point, so the undivided values are returned.
    return w != 0 && w != 1 ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
  }
  // Leaves out the last column, so translation does not affect the result, and never divides by w.
  // Use it for directions and offsets.
  [[nodiscard]] constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
  }

  // Scale, then rotate, then translate: how a transform places its mesh.
  [[nodiscard]] static Matrix4 TRS(Vector3 t, Quaternion q, Vector3 s) {
    // The columns are the rotated axes, each stretched by its own scale. Without rotation, scale
    // (2, 1, 1) and translation (5, 0, 0) take the point (1, 0, 0) to 2 + 5 = 7 on x.
    Vector3 x = q * Vector3::right(), y = q * Vector3::up(), z = q * Vector3::forward();
    Matrix4 r;
    r.m = {x.x * s.x, x.y * s.x, x.z * s.x, 0, y.x * s.y, y.y * s.y, y.z * s.y, 0,
           z.x * s.z, z.y * s.z, z.z * s.z, 0, t.x,       t.y,       t.z,       1};
    return r;
  }

  // Inverse of a rotation-and-translation matrix (a camera's placement, no scale).
  static Matrix4 RigidInverse(Vector3 t, Quaternion q) {
    Quaternion inv = Quaternion::Inverse(q);
    Vector3 x = inv * Vector3::right(), y = inv * Vector3::up(), z = inv * Vector3::forward();
    // The inverse of rotating and then moving is moving back and then rotating back, so the
    // negated translation must be rotated too. An unrotated camera at (0, 0, -10) gets (0, 0, 10),
    // which puts the world origin 10 units in front of it.
    Vector3 it = inv * -t;
    Matrix4 r;
    r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, it.x, it.y, it.z, 1};
    return r;
  }

  // View-space z in [near, far] maps to depth [-1, 1]; fovY in degrees.
  [[nodiscard]] static Matrix4 Perspective(float fovYDegrees, float aspect, float near, float far) {
    // The cotangent of half the vertical angle: 60 degrees gives 1 / tan(30°), about 1.73. A
    // narrower angle gives a larger factor and so a larger image.
    float f = 1.0f / std::tan(fovYDegrees * kDegToRad * 0.5f);
    Matrix4 r;
    // Dividing x by the aspect keeps shapes undistorted on a screen that is not square. The 1 in
    // the third column copies view z into w for the later divide. With near 1 and far 3 the depth
    // terms are 2 and -3: z = 1 gives -1, z = 2 gives 0.5 and z = 3 gives 1, so depth is not
    // linear. Near and far must differ, and neither may be zero.
    r.m = {f / aspect,
           0,
           0,
           0,
           0,
           f,
           0,
           0,
           0,
           0,
           (far + near) / (far - near),
           1,
           0,
           0,
           -2 * far * near / (far - near),
           0};
    return r;
  }

  // A box [-halfWidth, halfWidth] x [-halfHeight, halfHeight] x [near, far] onto the unit cube.
  [[nodiscard]] static Matrix4 Orthographic(float halfWidth, float halfHeight, float near,
                                            float far) {
    Matrix4 r;
    // The bottom row keeps w at 1, so size does not change with distance and depth is linear: with
    // near 1 and far 3, z = 1, 2 and 3 give -1, 0 and 1. The half sizes must not be zero, and near
    // and far must differ.
    r.m = {1 / halfWidth,
           0,
           0,
           0,
           0,
           1 / halfHeight,
           0,
           0,
           0,
           0,
           2 / (far - near),
           0,
           0,
           0,
           -(far + near) / (far - near),
           1};
    return r;
  }

  // General inverse (cofactors); the identity for a singular matrix.
  [[nodiscard]] Matrix4 Inverse() const;
};

// Builds the transposed cofactors in inv and divides them by the determinant. It must stay inline,
// because the definition sits in a header that several sources include.
[[nodiscard]] inline Matrix4 Matrix4::Inverse() const {
  const auto& a = m;
  std::array<float, 16> inv{};
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands the determinant along the first column, reusing the cofactors already computed in inv.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // The limit is absolute, so a very small scale also counts as singular: a uniform scale of 1e-7
  // has determinant 1e-21 and yields the identity. Callers cannot tell this from a true identity
  // result.
  if (std::fabs(det) < 1e-20f) return Identity();
  Matrix4 r;
  // For a uniform scale of 2 the determinant is 8 and inv[0] is 4, which gives 0.5.
  for (int i = 0; i < 16; ++i)
    r.m[i] = inv[i] / det;
  return r;
}

}  // namespace sw

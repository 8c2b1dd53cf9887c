#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

namespace lodestar {

// A 4 x 4 matrix acting on column vectors: m[row][column].
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    // Translation, then rotation, then scale, applied to a point in that reverse order (scale first).
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // Camera space (x right, y up, z forward) to clip space; the near plane goes to z = -1, the far one to 1.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    // The point after the projective divide.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Identity when the matrix has no inverse.
    Matrix4x4 inverse() const;
};

}  // namespace lodestar

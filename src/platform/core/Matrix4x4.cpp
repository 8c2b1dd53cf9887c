/*
 * Builds transform and projection matrices and multiplies, applies and inverts them. The builders
 * start from the identity that a default Matrix4x4 holds and write just the entries that differ.
 * Because vectors are columns, the right-hand matrix of a product acts first.
 */
#include "platform/core/Matrix4x4.h"

#include "platform/core/Mathf.h"

#include <cmath>

namespace lodestar {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Each column is the place where one unit axis lands after scaling and rotation, so the three
    // vectors are stored down the columns, not along the rows.
    Vector3 axes[3] = {rotation * Vector3(scale.x, 0, 0), rotation * Vector3(0, scale.y, 0), rotation * Vector3(0, 0, scale.z)};
    Matrix4x4 r;
    for (int c = 0; c < 3; ++c) {
        r.m[0][c] = axes[c].x;
        r.m[1][c] = axes[c].y;
        r.m[2][c] = axes[c].z;
    }
    r.m[0][3] = position.x;
    r.m[1][3] = position.y;
    r.m[2][3] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    float t = std::tan(fieldOfViewDegrees * 0.5f * Mathf::Deg2Rad);
    Matrix4x4 r;
    r.m[0][0] = 1.0f / (t * aspect);
    r.m[1][1] = 1.0f / t;
    r.m[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
    r.m[2][3] = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    // Copies camera z into w, so the later divide by w makes distant points smaller. With near 1
    // and far 3, the z row is 2z - 3: z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1.
    r.m[3][2] = 1.0f;
    r.m[3][3] = 0.0f;
    return r;
}

Matrix4x4 Matrix4x4::Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    Matrix4x4 r;
    r.m[0][0] = 1.0f / (halfHeight * aspect);
    r.m[1][1] = 1.0f / halfHeight;
    // Here w stays 1, so depth is linear: near 1 and far 3 give z - 2, which maps 1 to -1 and 3 to
    // 1.
    r.m[2][2] = 2.0f / (farPlane - nearPlane);
    r.m[2][3] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    float in[4] = {v.x, v.y, v.z, v.w}, out[4];
    for (int i = 0; i < 4; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2] + m[i][3] * in[3];
    return {out[0], out[1], out[2], out[3]};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector4 v = *this * Vector4(p, 1.0f);
    // A point with w = 0 has no finite projection; dividing by 1 returns its x, y and z undivided.
    float w = v.w != 0.0f ? v.w : 1.0f;
    return {v.x / w, v.y / w, v.z / w};
}

// Row steps turn the left half of a into the identity, and the same steps turn the identity in the
// right half into the inverse.
Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double for headroom.
    double a[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            a[i][j] = m[i][j];
            a[i][j + 4] = i == j ? 1.0 : 0.0;
        }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // With no usable pivot left the matrix is singular, as when TRS is given a scale of 0 on
        // one axis.
        if (std::fabs(a[pivot][col]) < 1e-12) return identity();
        if (pivot != col)
            for (int j = 0; j < 8; ++j) std::swap(a[col][j], a[pivot][j]);
        // Copied first, because the loop overwrites a[col][col] itself; f below is copied for the
        // same reason.
        double d = a[col][col];
        for (int j = 0; j < 8; ++j) a[col][j] /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == col || a[r][col] == 0.0) continue;
            double f = a[r][col];
            for (int j = 0; j < 8; ++j) a[r][j] -= f * a[col][j];
        }
    }
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = static_cast<float>(a[i][j + 4]);
    return r;
}

}  // namespace lodestar

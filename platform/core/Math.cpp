/*
 * Folds angles and does the rotation arithmetic. Euler angles become a matrix in fromEuler, are
 * combined there as products, and return through toEuler, which folds each angle with
 * normalizeDegrees.
 */
#include "platform/core/Math.h"

namespace engine {

float normalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here, while 450 is already
    // 90.
    if (d < 0) d += 360.0f;
    // Values within rounding of a whole turn read as 0, as an angle that went once around.
    if (d >= 360.0f - 1e-4f) d = 0;
    return d;
}

Rotation Rotation::fromEuler(Vec3 deg) {
    const float cx = std::cos(deg.x * kDegToRad), sx = std::sin(deg.x * kDegToRad);
    const float cy = std::cos(deg.y * kDegToRad), sy = std::sin(deg.y * kDegToRad);
    const float cz = std::cos(deg.z * kDegToRad), sz = std::sin(deg.z * kDegToRad);
    // Ry * Rx * Rz
    Rotation r;
    r.m[0][0] = cy * cz + sy * sx * sz;
    r.m[0][1] = -cy * sz + sy * sx * cz;
    r.m[0][2] = sy * cx;
    r.m[1][0] = cx * sz;
    r.m[1][1] = cx * cz;
    r.m[1][2] = -sx;
    r.m[2][0] = -sy * cz + cy * sx * sz;
    r.m[2][1] = sy * sz + cy * sx * cz;
    r.m[2][2] = cy * cx;
    return r;
}

// asin only yields -90 to 90, so other x angles come back as an equal rotation written
// differently: (120, 0, 0) returns as (60, 180, 180).
Vec3 Rotation::toEuler() const {
    float sx = -m[1][2];
    // Rounding in matrix products can push the sine just past 1, where asin would give NaN.
    if (sx > 1) sx = 1;
    if (sx < -1) sx = -1;
    const float x = std::asin(sx);
    float y = 0;
    float z = 0;
    // The four entries read here all carry the factor cos x, which nearly vanishes close to a
    // quarter turn.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[0][2], m[2][2]);
        z = std::atan2(m[1][0], m[1][1]);
    } else {
        // Looking straight along y: z and y turn about the same axis; keep it all in y.
        y = std::atan2(-m[2][0], m[0][0]);
    }
    return {normalizeDegrees(x * kRadToDeg), normalizeDegrees(y * kRadToDeg),
            normalizeDegrees(z * kRadToDeg)};
}

// The product applies o first, then this rotation.
Rotation Rotation::operator*(const Rotation& o) const {
    Rotation r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        }
    }
    return r;
}

Vec3 Rotation::operator*(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// For a pure rotation the transpose is also the inverse.
Rotation Rotation::transposed() const {
    Rotation r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
    }
    return r;
}

}  // namespace engine

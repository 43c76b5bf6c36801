/*
 * Turns colour text into float channels and does the affine matrix arithmetic: building, composing
 * and inverting.
 */
#include "engine/Math.h"

#include <cstring>

namespace engine {
namespace {
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::FromHex(const char* hex, Color fallback) {
    if (!hex || hex[0] != '#') return fallback;
    const size_t len = std::strlen(hex + 1);
    if (len != 6 && len != 8) return fallback;
    float parts[4] = {0, 0, 0, 1};
    // Each pass reads two digits as one byte: for "#FF8000", i = 1 reads '8' and '0', giving 128 /
    // 255, about 0.502. With six digits there is no fourth pass and alpha stays 1.
    for (size_t i = 0; i < len / 2; ++i) {
        const int hi = HexDigit(hex[1 + i * 2]);
        const int lo = HexDigit(hex[2 + i * 2]);
        if (hi < 0 || lo < 0) return fallback;
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

Matrix2D Matrix2D::TRS(Vector2 t, float rotationDegrees, Vector2 s) {
    const float rad = rotationDegrees * kDegToRad;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// The product applies o first, then this matrix, so a parent's matrix goes on the left.
Matrix2D Matrix2D::operator*(const Matrix2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Matrix2D Matrix2D::Inverse() const {
    const float det = a * d - b * c;
    // A determinant near zero, as from a scale of 0 on one axis, cannot be divided by; the
    // identity is returned instead.
    if (std::fabs(det) < 1e-12f) return {};
    const float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

}  // namespace engine

/*
 * Provides plain value types that are compared and combined by value and hold no shared state.
 * Matrix2D works on Vector2: TRS builds a matrix from a move, a turn in degrees and a scale,
 * operator* chains two, and Apply carries a point through the result. Default values are a zero
 * vector, an empty rectangle at the origin, opaque white and the identity matrix.
 */
#pragma once
// Small value types: 2D vectors, rectangles, colours and 2D affine matrices. y grows upwards.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares exactly, without a tolerance, so a NaN component makes a vector unequal even to
    // itself.
    constexpr bool operator==(const Vector2&) const = default;

    // Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped: between 0 and 10, t = 1.5 gives 15.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
};

// The x (axis 0) or y (axis 1) component of a vector, to read or to set.
constexpr float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
constexpr float AxisOf(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside on all four sides, so two rectangles that share an edge both contain
    // its points. A negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Alpha is blended like the other channels; t outside 0 to 1 extrapolates and can push a
    // channel out of that range.
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // "#RRGGBB" or "#RRGGBBAA"; returns `fallback` for anything else.
    static Color FromHex(const char* hex, Color fallback = White());
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Row-major 2D affine transform: [a c tx; b d ty].
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix2D TRS(Vector2 translation, float rotationDegrees, Vector2 scale);
    Matrix2D operator*(const Matrix2D& o) const;
    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out tx and ty, so a direction or an offset is turned and scaled but not moved.
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Matrix2D Inverse() const;
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

}  // namespace engine

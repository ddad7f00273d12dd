// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Orientation.h"

#include <array>
#include <cmath>
#include <cstddef>

// Shewchuk's adaptive orientation test, in the two stages that this program
// needs. For floats scaled by 64ths of up to 64, and for half-integers, every
// difference and product below is far from overflow and underflow (the
// smallest non-zero product is 2^-310, the largest below 2^270), which is
// what makes the error-free transformations exact.
namespace Tetrafor {

namespace {

struct Pair {
    double high;
    double low; // high + low is the exact value
};

Pair twoDiff(double a, double b) noexcept
{
    const double x = a - b;
    const double bVirtual = a - x;
    const double aVirtual = x + bVirtual;
    return {x, (a - aVirtual) + (bVirtual - b)};
}

Pair twoSum(double a, double b) noexcept
{
    const double x = a + b;
    const double bVirtual = x - a;
    const double aVirtual = x - bVirtual;
    return {x, (a - aVirtual) + (b - bVirtual)};
}

Pair twoProduct(double a, double b) noexcept
{
    const double x = a * b;
    return {x, std::fma(a, b, -x)};
}

// An exact sum kept as non-overlapping components in increasing magnitude,
// zeros dropped; its sign is the sign of its largest component.
class Expansion {
public:
    void add(double b) noexcept
    {
        std::size_t out = 0;
        double q = b;
        for (std::size_t i = 0; i < size_; ++i) {
            const Pair s = twoSum(q, parts_[i]);
            q = s.high;
            if (s.low != 0.0)
                parts_[out++] = s.low;
        }
        if (q != 0.0)
            parts_[out++] = q;
        size_ = out;
    }

    int sign() const noexcept
    {
        if (size_ == 0)
            return 0;
        return parts_[size_ - 1] > 0.0 ? 1 : -1;
    }

private:
    std::array<double, 16> parts_{};
    std::size_t size_ = 0;
};

int exactOrientation(double ax, double ay, double bx, double by, double px, double py) noexcept
{
    const Pair abx = twoDiff(bx, ax);
    const Pair apy = twoDiff(py, ay);
    const Pair aby = twoDiff(by, ay);
    const Pair apx = twoDiff(px, ax);
    Expansion det;
    for (double u : {abx.high, abx.low}) {
        for (double v : {apy.high, apy.low}) {
            const Pair product = twoProduct(u, v);
            det.add(product.low);
            det.add(product.high);
        }
    }
    for (double u : {aby.high, aby.low}) {
        for (double v : {apx.high, apx.low}) {
            const Pair product = twoProduct(u, v);
            det.add(-product.low);
            det.add(-product.high);
        }
    }
    return det.sign();
}

} // namespace

int orientation(double ax, double ay, double bx, double by, double px, double py) noexcept
{
    const double left = (bx - ax) * (py - ay);
    const double right = (by - ay) * (px - ax);
    const double det = left - right;
    // Shewchuk's bound for the rounded determinant: (3 + 16 eps) eps with
    // eps = 2^-53.
    constexpr double kEpsilon = 0x1p-53;
    constexpr double kErrorBound = (3.0 + 16.0 * kEpsilon) * kEpsilon;
    const double bound = kErrorBound * (std::fabs(left) + std::fabs(right));
    if (det > bound)
        return 1;
    if (-det > bound)
        return -1;
    return exactOrientation(ax, ay, bx, by, px, py);
}

} // namespace Tetrafor

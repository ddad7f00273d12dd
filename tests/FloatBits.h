// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "PointF.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Tetrafor::Testing {

// Compares float points by bit pattern and, on a mismatch, describes both in hexadecimal and
// decimal. The array overload goes through the point overload corner by corner and passes on the
// first failure with the corner's letter added. Results are returned rather than asserted, so a
// caller can wrap them in EXPECT_TRUE or test them as a condition.
inline std::string hex(float value)
{
    char text[48];
    // %a shows the value exactly, and nine significant digits are enough to tell distinct finite
    // floats apart.
    std::snprintf(text, sizeof text, "%a (%.9g)", static_cast<double>(value), static_cast<double>(value));
    return text;
}

// Bit-for-bit equality: tells 0 from -0 and one NaN payload from another, and
// never forgives an ulp.
inline ::testing::AssertionResult sameBits(const PointF& actual, const PointF& expected)
{
    if (std::bit_cast<std::uint32_t>(actual.X) == std::bit_cast<std::uint32_t>(expected.X)
        && std::bit_cast<std::uint32_t>(actual.Y) == std::bit_cast<std::uint32_t>(expected.Y))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << hex(actual.X) << ", " << hex(actual.Y) << "), expected ("
                                         << hex(expected.X) << ", " << hex(expected.Y) << ")";
}

template <std::size_t N>
::testing::AssertionResult sameBits(const std::array<PointF, N>& actual, const std::array<PointF, N>& expected)
{
    for (std::size_t i = 0; i < N; ++i) {
        // Stops at the first mismatch; i = 2 is reported as corner C.
        if (auto result = sameBits(actual[i], expected[i]); !result)
            return result << " at corner " << static_cast<char>('A' + i);
    }
    return ::testing::AssertionSuccess();
}

} // namespace Tetrafor::Testing

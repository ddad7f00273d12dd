// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// The core alone: each step, reading the eight boxes, and the exact coverage.
#include "CoordinateEntry.h"
#include "Coverage.h"
#include "Shape.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace Tetrafor {
namespace {

Shape shapeWith(const Shape::Corners& corners)
{
    Shape shape;
    for (std::size_t i = 0; i < corners.size(); ++i)
        shape.setCorner(i, corners[i]);
    return shape;
}

const Shape::Corners kSquare{{{100, 100}, {200, 100}, {200, 200}, {100, 200}}};
// A square 10^30 pixels wide, turned so that every edge is slanted and every
// row's crossings are far outside the canvas.
const Shape::Corners kHuge{{{-2e29f, -5.5e29f}, {5.5e29f, -2e29f}, {2e29f, 5.5e29f}, {-5.5e29f, 2e29f}}};

void BM_Step(benchmark::State& state, Step step)
{
    const Shape start = shapeWith(kSquare);
    for (auto _ : state) {
        Shape shape = start;
        benchmark::DoNotOptimize(&shape);
        shape.apply(step);
        benchmark::DoNotOptimize(shape.corners());
    }
}
BENCHMARK_CAPTURE(BM_Step, moveLeft, Step::MoveLeft);
BENCHMARK_CAPTURE(BM_Step, moveRight, Step::MoveRight);
BENCHMARK_CAPTURE(BM_Step, moveUp, Step::MoveUp);
BENCHMARK_CAPTURE(BM_Step, moveDown, Step::MoveDown);
BENCHMARK_CAPTURE(BM_Step, turnPlus, Step::TurnPlus);
BENCHMARK_CAPTURE(BM_Step, turnMinus, Step::TurnMinus);
BENCHMARK_CAPTURE(BM_Step, enlarge, Step::Enlarge);
BENCHMARK_CAPTURE(BM_Step, shrink, Step::Shrink);

void BM_SetShapeFromTexts(benchmark::State& state)
{
    const std::array<std::string, 8> texts{"100", "100", "200", "100", "200", "200", "100", "200"};
    Shape shape;
    for (auto _ : state) {
        setShapeFromTexts(shape, texts);
        benchmark::DoNotOptimize(shape.corners());
    }
}
BENCHMARK(BM_SetShapeFromTexts);

void BM_Coverage(benchmark::State& state, const Shape::Corners& corners)
{
    std::vector<Span> spans;
    for (auto _ : state) {
        filledSpans(corners, 552, 528, spans);
        benchmark::DoNotOptimize(spans.data());
    }
}
BENCHMARK_CAPTURE(BM_Coverage, square, kSquare);
BENCHMARK_CAPTURE(BM_Coverage, huge1e30, kHuge);

} // namespace
} // namespace Tetrafor

BENCHMARK_MAIN();

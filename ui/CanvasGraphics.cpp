// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CanvasGraphics.h"

#include "Canvas.h"
#include "Coverage.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace Tetrafor {

namespace {

// Qt's AVX image routines (QImage::fill, the backing store) can return with
// the upper halves of the vector registers in use. Until something clears
// them, every SSE instruction of ours pays for merging them: measured here,
// the coverage of the starting square took 6.2 us instead of 2.1 us. One
// vzeroupper before our own work restores full speed.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx"))) void clearUpperVectorStateAvx()
{
    _mm256_zeroupper();
}

void clearUpperVectorState()
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        clearUpperVectorStateAvx();
}
#else
void clearUpperVectorState() { }
#endif

} // namespace

CanvasGraphics::CanvasGraphics(Canvas& canvas)
    : canvas_(canvas)
{
}

void CanvasGraphics::clear(const QColor& color)
{
    canvas_.clear(color);
}

void CanvasGraphics::fillPolygon(const QBrush& brush, const Shape::Corners& corners)
{
    clearUpperVectorState();
    filledSpans(corners, canvas_.width(), canvas_.height(), spans_);
    canvas_.fillSpans(spans_, brush.color());
}

} // namespace Tetrafor

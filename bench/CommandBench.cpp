// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// One whole command as the window runs it (the exercise clears, steps and
// fills; the canvas brings its pixels up to the picture), beside the floor: the same picture cleared and one
// polygon filled by QPainter and nothing else. Both work at the device pixel
// ratio of the screen, so QT_SCALE_FACTOR=2 measures them on a high-DPI one.
#include "BenchmarkSupport.h"
#include "Exercise.h"
#include "Raster.h"
#include "Shape.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>

namespace Tetrafor {
namespace {

constexpr QSize kCanvas(552, 528);
constexpr float kInf = std::numeric_limits<float>::infinity();

const Shape::Corners kSquare{{{100, 100}, {200, 100}, {200, 200}, {100, 200}}};
const Shape::Corners kHuge{{{-2e29f, -5.5e29f}, {5.5e29f, -2e29f}, {2e29f, 5.5e29f}, {-5.5e29f, 2e29f}}};
const Shape::Corners kNonFinite{{{100, 100}, {kInf, 100}, {kInf, kInf}, {100, kInf}}};

// What the window does for a command: the exercise runs it, the canvas takes
// the picture and brings its device pixels (in the canvas's own format, at
// the screen's ratio) up to it.
class WindowCommands {
public:
    explicit WindowCommands(const Shape::Corners& corners)
    {
        for (std::size_t i = 0; i < corners.size(); ++i)
            exercise_.shape().setCorner(i, corners[i]);
    }

    void run(Command command)
    {
        exercise_.run(command);
        shown_ = exercise_.picture();
        raster_.update(shown_, device_.width(), device_.height(), ratio_);
        benchmark::DoNotOptimize(raster_.data());
    }

private:
    Exercise exercise_;
    Picture shown_;
    Raster raster_{{qPremultiply(qRgba(0, 0, 0, 0)), qRgb(255, 255, 255), qRgb(255, 0, 0)}};
    qreal ratio_ = qApp->devicePixelRatio();
    QSize device_ = kCanvas * ratio_;
};

// Moving left and right in turn keeps the shape where it is over many runs.
void BM_Command(benchmark::State& state, const Shape::Corners& corners)
{
    WindowCommands window(corners);
    bool left = true;
    for (auto _ : state) {
        window.run(left ? Command::MoveLeft : Command::MoveRight);
        left = !left;
    }
}
BENCHMARK_CAPTURE(BM_Command, square, kSquare);
BENCHMARK_CAPTURE(BM_Command, huge1e30, kHuge);
BENCHMARK_CAPTURE(BM_Command, nonFinite, kNonFinite);

// What QPainter alone does for a fill: aliased, even-odd, no outline.
class QPainterFill {
public:
    explicit QPainterFill(const Shape::Corners& corners)
    {
        for (const PointF& p : corners)
            polygon_ << QPointF(p.X, p.Y);
    }

    void operator()(QImage& picture) const
    {
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(red_);
        painter.drawPolygon(polygon_, Qt::OddEvenFill);
        benchmark::DoNotOptimize(picture.constBits());
    }

private:
    QPolygonF polygon_;
    QBrush red_{QColor(255, 0, 0)};
};

// The canvas's picture at the screen's ratio, as QPainter would draw into it.
QImage devicePicture()
{
    const qreal ratio = qApp->devicePixelRatio();
    QImage picture(kCanvas * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

void BM_QPainterFloor(benchmark::State& state, const Shape::Corners& corners)
{
    QImage picture = devicePicture();
    const QPainterFill fill(corners);
    for (auto _ : state) {
        picture.fill(Qt::white);
        fill(picture);
    }
}
BENCHMARK_CAPTURE(BM_QPainterFloor, square, kSquare);
BENCHMARK_CAPTURE(BM_QPainterFloor, huge1e30, kHuge);

// Only the fill, beside QPainter's drawPolygon into the same picture: the
// canvas's pixels brought up to a picture that gained one fill since it was
// cleared. Only the fill is timed, by the steady clock (about 20 ns per
// reading here).
void BM_FillOnly(benchmark::State& state, const Shape::Corners& corners)
{
    Raster raster({qPremultiply(qRgba(0, 0, 0, 0)), qRgb(255, 255, 255), qRgb(255, 0, 0)});
    const qreal ratio = qApp->devicePixelRatio();
    const QSize device = kCanvas * ratio;
    Picture picture;
    picture.cleared = true;
    for (auto _ : state) {
        ++picture.clears;
        picture.fills.clear();
        raster.update(picture, device.width(), device.height(), ratio);
        picture.fills.push_back(corners);
        const auto start = std::chrono::steady_clock::now();
        raster.update(picture, device.width(), device.height(), ratio);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK_CAPTURE(BM_FillOnly, square, kSquare)->UseManualTime();
BENCHMARK_CAPTURE(BM_FillOnly, huge1e30, kHuge)->UseManualTime();

void BM_QPainterFillOnly(benchmark::State& state, const Shape::Corners& corners)
{
    QImage picture = devicePicture();
    picture.fill(Qt::white);
    const QPainterFill fill(corners);
    for (auto _ : state)
        fill(picture);
}
BENCHMARK_CAPTURE(BM_QPainterFillOnly, square, kSquare);
BENCHMARK_CAPTURE(BM_QPainterFillOnly, huge1e30, kHuge);

using Bench::residentKiB;

// 100 000 commands: the resident memory after them beside that after the
// first 1 000 (both as counters, in KiB).
void BM_ResidentMemoryOver100000Commands(benchmark::State& state)
{
    for (auto _ : state) {
        WindowCommands window(kSquare);
        const Command commands[] = {Command::TurnPlus, Command::Enlarge, Command::MoveRight, Command::TurnMinus,
            Command::Shrink, Command::MoveLeft};
        long afterFirstThousand = 0;
        for (int i = 0; i < 100000; ++i) {
            window.run(commands[i % 6]);
            if (i == 999)
                afterFirstThousand = residentKiB();
        }
        state.counters["rss_KiB_after_1000"] = static_cast<double>(afterFirstThousand);
        state.counters["rss_KiB_after_100000"] = static_cast<double>(residentKiB());
    }
}
BENCHMARK(BM_ResidentMemoryOver100000Commands)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tetrafor

int main(int argc, char** argv) { return Tetrafor::Bench::runWithWidgets(argc, argv); }

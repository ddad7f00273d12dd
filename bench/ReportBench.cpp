// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// What refused texts cost the window: the time from "kresli" (or a paste)
// to the report, the CPU the window uses while a box full of combining marks
// has focus and nothing happens, and the resident memory over many rounds of
// pasting and reporting. Runs on Qt's offscreen platform unless told
// otherwise; QT_QPA_PLATFORM=xcb measures on an X server.
#include "BenchmarkSupport.h"
#include "CoordinateBox.h"
#include "MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <fstream>
#include <limits>
#include <memory>
#include <string>

namespace Tetrafor {
namespace {

using Bench::residentKiB;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Answers every report as soon as it is shown, so that a click that opens
// one returns once the user could read it.
class ReportAnswerer {
public:
    ReportAnswerer()
    {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* report = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                report && report->isVisible())
                report->done(QDialog::Accepted);
        });
        timer_.start(0);
    }

private:
    QTimer timer_;
};

std::unique_ptr<MainWindow> shownWindow()
{
    auto form = std::make_unique<MainWindow>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        std::abort();
    return form;
}

void paste(QLineEdit* box, const QString& text)
{
    box->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

const QString kLongDigits(CoordinateBox::kMaxLength, u'9');
const QString kCombiningMarks = u'7' + QString(CoordinateBox::kMaxLength - 1, u'\u0301');
const QString kMegabyte = QStringLiteral("123456789\n").repeated(1 << 17).left(1 << 20);

// From the click on "kresli" to its report, with the box full.
void BM_KresliToReport(benchmark::State& state, const QString& text)
{
    const auto form = shownWindow();
    auto* box = form->findChild<QLineEdit*>(QStringLiteral("C_X"));
    auto* kresli = form->findChild<QPushButton*>(QStringLiteral("Kresli_B"));
    paste(box, text);
    const ReportAnswerer answerer;
    for (auto _ : state)
        QTest::mouseClick(kresli, Qt::LeftButton);
}
BENCHMARK_CAPTURE(BM_KresliToReport, longDigits, kLongDigits)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KresliToReport, combiningMarks, kCombiningMarks)->Unit(benchmark::kMillisecond);

// From pasting a megabyte to the report that it was not pasted.
void BM_MegabytePasteToReport(benchmark::State& state)
{
    const auto form = shownWindow();
    auto* box = form->findChild<QLineEdit*>(QStringLiteral("C_X"));
    QGuiApplication::clipboard()->setText(kMegabyte);
    const ReportAnswerer answerer;
    box->setFocus();
    for (auto _ : state)
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}
BENCHMARK(BM_MegabytePasteToReport)->Unit(benchmark::kMillisecond);

// Two seconds of nothing happening, the box with the combining marks
// focused (its cursor blinking): the CPU used, in per cent of one core.
void BM_IdleWithAFullBoxFocused(benchmark::State& state)
{
    const auto form = shownWindow();
    auto* box = form->findChild<QLineEdit*>(QStringLiteral("C_X"));
    paste(box, kCombiningMarks);
    for (auto _ : state) {
        const double before = cpuSeconds();
        QTest::qWait(2000);
        state.counters["cpu_percent"] = (cpuSeconds() - before) / 2.0 * 100.0;
    }
}
BENCHMARK(BM_IdleWithAFullBoxFocused)->Iterations(1)->Unit(benchmark::kMillisecond);

// Rounds of a refused megabyte paste, a paste that fills the box, and a
// refused "kresli", with their reports: resident memory after the first
// round, after 10 and after 1000.
void BM_ResidentMemoryOverPasteAndReportRounds(benchmark::State& state)
{
    for (auto _ : state) {
        const auto form = shownWindow();
        auto* box = form->findChild<QLineEdit*>(QStringLiteral("C_X"));
        auto* kresli = form->findChild<QPushButton*>(QStringLiteral("Kresli_B"));
        const ReportAnswerer answerer;
        long afterOne = 0;
        long afterTen = 0;
        for (int round = 1; round <= 1000; ++round) {
            paste(box, kMegabyte);
            paste(box, kCombiningMarks);
            QTest::mouseClick(kresli, Qt::LeftButton);
            if (round == 1)
                afterOne = residentKiB();
            if (round == 10)
                afterTen = residentKiB();
        }
        state.counters["rss_KiB_after_1"] = static_cast<double>(afterOne);
        state.counters["rss_KiB_after_10"] = static_cast<double>(afterTen);
        state.counters["rss_KiB_after_1000"] = static_cast<double>(residentKiB());
    }
}
BENCHMARK(BM_ResidentMemoryOverPasteAndReportRounds)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tetrafor

int main(int argc, char** argv) { return Tetrafor::Bench::runWithWidgets(argc, argv); }

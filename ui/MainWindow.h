// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "ControlTable.h"
#include "Exercise.h"

#include <QMessageBox>
#include <QWidget>

#include <array>
#include <cstddef>
#include <exception>

namespace Tetrafor {

class Canvas;
class CommandButton;
class CoordinateBox;
struct KeyTarget;

// The window: the controls of the core's table (core/ControlTable.h), and
// the exercise (core/Exercise.h, where the flow of input is described) that
// each button runs by its row. It shows what the exercise answers: the
// picture, the shape in words for screen readers, and the reports.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void runCommand(const ControlSpec& control);
    QString showExercise();
    BoxTexts boxTexts() const;
    bool askContinue(const Report& report);
    void reportFailure(std::exception_ptr error) noexcept;
    void showRefusedPaste(std::size_t box, qsizetype wouldHold);
    void takeFocusBack();
    void pressKey(const KeyTarget& target);

    Exercise exercise_;
    Canvas* canvas_ = nullptr;
    class ShapeAnnouncer* announcer_ = nullptr;
    std::array<CoordinateBox*, 8> boxes_{};                  // in reading order, as kCoordinateBoxes
    std::array<CommandButton*, kControls.size()> buttons_{}; // by row; null where the row is no button
};

} // namespace Tetrafor

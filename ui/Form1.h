// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

// How input flows through Tetrafor
//
//   click or shortcut ──► Form1::buttonN_Click ──► runCommand: the one place that catches errors
//                                        1. grafika.clear(white)
//                                        2. body.apply(step)                 core/Shape
//                                           or setShapeFromTexts(body, the eight boxes)
//                                        3. grafika.fillPolygon(stetec, body.corners())
//                                           └─ filledSpans: the exact pixels core/Coverage
//                                        then describeShape: the corners in words, as the
//                                        canvas's accessible description (a failed draw too)
//
// grafika (CanvasGraphics) draws into pictureBox1 (Canvas), which keeps the
// picture (background and filled shape) and renders it at the screen's device
// resolution, again whenever that resolution changes.
// Form1 owns everything: the twenty controls (built from the core's table,
// core/ControlTable.h, as the page is), grafika, the brush stetec and the
// shape body. Commands run one at a time on the GUI thread; the boxes are
// only read, by "kresli", and never written. An invalid box ends "kresli"
// after the clear and is reported in a modal dialog that offers Continue and
// Quit; the sentence is made here, in the user's language.

#include "CanvasGraphics.h"
#include "CoordinateError.h"
#include "Shape.h"

#include <QBrush>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>

class QPushButton;

namespace Tetrafor {

class Canvas;
class CoordinateBox;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

private:
    void InitializeComponent();

    void button1_Click();   // Kresli_B, "kresli": draw from the boxes
    void button1_Click_1(); // "dolava"
    void button2_Click();   // "doprava"
    void button3_Click();   // "dola"
    void button4_Click();   // "hore"
    void button5_Click();   // "+"
    void button6_Click();   // "-"
    void button7_Click();   // "zvacsi"
    void button8_Click();   // "zmensi"
    void button9_Click();   // fill again, without clearing

    void redrawAfter(Step step);
    void describeShape();
    void runCommand(const std::function<void()>& command);
    void reportInvalidCoordinate(const CoordinateError& error);
    void reportRefusedPaste(std::size_t box, qsizetype wouldHold);
    void reportFailure(const QString& what);
    bool askContinue(const QString& text, const QString& details);
    CoordinateBox* box(std::size_t index) const;

    Canvas* pictureBox1 = nullptr;
    CoordinateBox* A_X = nullptr;
    CoordinateBox* A_Y = nullptr;
    CoordinateBox* B_X = nullptr;
    CoordinateBox* B_Y = nullptr;
    CoordinateBox* C_X = nullptr;
    CoordinateBox* C_Y = nullptr;
    CoordinateBox* D_X = nullptr;
    CoordinateBox* D_Y = nullptr;
    QPushButton* Kresli_B = nullptr;
    QPushButton* button1 = nullptr;
    QPushButton* button2 = nullptr;
    QPushButton* button3 = nullptr;
    QPushButton* button4 = nullptr;
    QPushButton* button5 = nullptr;
    QPushButton* button6 = nullptr;
    QPushButton* button7 = nullptr;
    QPushButton* button8 = nullptr;
    QPushButton* button9 = nullptr;
    QPushButton* button10 = nullptr;

    std::optional<CanvasGraphics> grafika; // set up once the canvas exists
    QBrush stetec;
    Shape body;

    friend struct ControlRow;
};

} // namespace Tetrafor

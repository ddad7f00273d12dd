// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

// How input flows through the Windows window: a button's BN_CLICKED (a
// click, Space on the focused button) or an Alt shortcut read in the message
// loop runs its row's command through Exercise::run; the canvas paints the
// core's raster, one bitmap pixel per device pixel; a report is a task
// dialog. Everything said or shown comes from core/ in the learner's
// language (BuiltInLanguages), so this folder holds no rule of its own.

#include "ControlTable.h"
#include "Exercise.h"
#include "HeldKeyAnswers.h"
#include "MessageFormat.h"
#include "Raster.h"

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Tetrafor {

class AccessibleControl;

// The learner's language and locale, as Windows gives them.
struct Locale {
    Catalog catalog;
    NumberStyle numbers;
    NumberSigns signs;
    static Locale user();
};

class Form1 {
public:
    explicit Form1(HINSTANCE instance);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    HWND window() const noexcept { return window_; }
    // Shows the window as wWinMain was told to, and paints it.
    void show(int how);

    // Offered every message before the dialog keys (Tab, Space, Return):
    // true when it was an Alt shortcut of the window, which it ran.
    bool takeShortcut(const MSG& message);
    // A key came up anywhere (a report's included): a held shortcut's last
    // shape is said.
    void keyUp();

    // What the canvas shows, in words, as screen readers get it.
    std::wstring canvasWords() const;

private:
    static LRESULT CALLBACK windowProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK canvasProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK controlProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void createControls();
    void fitToScreen(UINT dpi);
    RECT placeOf(const ControlSpec& spec) const;
    HFONT fontOf(const ControlSpec& spec) const;
    void sizeWindow();
    void layOut(UINT dpi);
    void runCommand(std::size_t row);
    void runCommandGuarded(std::size_t row);
    void showExercise();
    void sayShape();
    void followHeldKey(HeldKeyAnswers::Next next);
    void paintCanvas(HDC dc);
    void giveIcon();
    bool askContinue(const Report& report);
    void showRefusedPaste(std::size_t box, std::size_t wouldHold);
    bool pasteFits(HWND box);
    std::wstring text(const Message& message) const;
    std::wstring words(Text which) const;
    BoxTexts boxTexts() const;

    HINSTANCE instance_;
    HWND window_ = nullptr;
    std::array<HWND, kControls.size()> controls_{};
    std::array<WNDPROC, kControls.size()> controlProcs_{};
    std::array<std::unique_ptr<AccessibleControl>, kControls.size()> accessible_;
    HWND canvas_ = nullptr;
    HWND lastFocus_ = nullptr;
    HFONT formFont_ = nullptr;
    HFONT largeFont_ = nullptr;
    bool iconAsked_ = false;
    double ratio_ = 1;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    Locale locale_;
    Exercise exercise_;
    Raster raster_;
    HeldKeyAnswers held_;
};

} // namespace Tetrafor

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The Windows window in the tests' own process, where its fonts can be read
// (another process cannot read a font handle); under Wine on Xvfb.
#include "ControlTable.h"
#include "Form1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Tetrafor {
namespace {

std::vector<HWND> children(HWND window)
{
    std::vector<HWND> out;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        out.push_back(child);
    return out;
}

// "+" and "-" in Microsoft Sans Serif 15 pt, Central European; every other
// control in the form's font, Microsoft Sans Serif 8.25 pt (11 pixels at 96
// DPI); both at the window's scale.
TEST(Form, FontsAreTheFormsAtItsScale)
{
    Form1 form(GetModuleHandleW(nullptr));
    RECT client;
    GetClientRect(form.window(), &client);
    const double ratio = client.right / double(kClientWidth);
    const std::vector<HWND> controls = children(form.window());
    ASSERT_EQ(controls.size(), kControls.size());
    for (std::size_t row = 0; row < kControls.size(); ++row) {
        const ControlSpec& spec = kControls[row];
        if (spec.kind == ControlKind::Canvas)
            continue;
        SCOPED_TRACE(std::string(spec.name));
        LOGFONTW font{};
        auto handle = reinterpret_cast<HFONT>(SendMessageW(controls[row], WM_GETFONT, 0, 0));
        ASSERT_NE(handle, nullptr);
        ASSERT_NE(GetObjectW(handle, sizeof font, &font), 0);
        EXPECT_STREQ(font.lfFaceName, L"Microsoft Sans Serif");
        EXPECT_EQ(font.lfWeight, FW_NORMAL);
        EXPECT_FALSE(font.lfItalic);
        if (spec.largeFont) {
            EXPECT_EQ(font.lfCharSet, EASTEUROPE_CHARSET);
            EXPECT_EQ(font.lfHeight, -std::lround(15 * 96 * ratio / 72));
        } else {
            EXPECT_EQ(font.lfHeight, -std::lround(11 * ratio));
        }
    }
}

// A click that runs a command and one that runs none: the window's own
// state, as the canvas's words give it, changes only for the first.
TEST(Form, TheButtonWithoutACommandChangesNothing)
{
    Form1 form(GetModuleHandleW(nullptr));
    const std::vector<HWND> controls = children(form.window());
    const std::wstring before = form.canvasWords();
    SendMessageW(controls[*rowOf("button10")], BM_CLICK, 0, 0);
    EXPECT_EQ(form.canvasWords(), before);
    SendMessageW(controls[*rowOf("Kresli_B")], BM_CLICK, 0, 0);
    EXPECT_NE(form.canvasWords(), before);
}

} // namespace
} // namespace Tetrafor

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace Tetrafor {

// What a screen reader reads of one control through MSAA: the system's own
// object for the window (its state, place, actions, value) with the name,
// description, shortcut and role of the table's words in place of the ones
// Windows would guess (a box has no caption to take its name from; the
// canvas is a graphic; the role is said outright, as not every system's
// object knows a button's). A control answers WM_GETOBJECT with it.
class AccessibleControl {
public:
    AccessibleControl(HWND control, long role);
    ~AccessibleControl();
    AccessibleControl(const AccessibleControl&) = delete;
    AccessibleControl& operator=(const AccessibleControl&) = delete;

    void setName(std::wstring name);
    void setDescription(std::wstring description);
    void setShortcut(std::wstring shortcut);
    const std::wstring& name() const noexcept;
    const std::wstring& description() const noexcept;

    // The answer to WM_GETOBJECT, or -1 when it asks for another object
    // (the window's frame, a UI Automation provider): then the control's
    // own window procedure answers.
    LRESULT answer(WPARAM wParam, LPARAM lParam);

private:
    class Object;
    Object* object_;
};

} // namespace Tetrafor

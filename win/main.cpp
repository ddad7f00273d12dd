// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Form1.h"

#include <windows.h>

#include <objbase.h>

namespace {

// Per-monitor DPI awareness, the newest kind the system grants: version 2,
// else version 1 (Windows 8.1), else the whole system's DPI (Vista). Asked
// for by name: an older Windows has none of these functions.
void becomeDpiAware()
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    using SetContextFn = BOOL(WINAPI*)(HANDLE);
    if (auto setContext = reinterpret_cast<SetContextFn>(
            reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")))) {
        if (setContext(reinterpret_cast<HANDLE>(-4)) || setContext(reinterpret_cast<HANDLE>(-3))) // v2, v1
            return;
    }
    if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
        using SetAwarenessFn = HRESULT(WINAPI*)(int);
        if (auto setAwareness = reinterpret_cast<SetAwarenessFn>(
                reinterpret_cast<void*>(GetProcAddress(shcore, "SetProcessDpiAwareness")))) {
            if (SUCCEEDED(setAwareness(2))) // per monitor
                return;
        }
    }
    SetProcessDPIAware();
}

// Until the window has closed: shortcuts first, then Tab and Shift+Tab in
// tab order and Space on the focused button, then the window's own keys.
void runMessageLoop(Tetrafor::Form1& form)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_KEYUP || message.message == WM_SYSKEYUP)
            form.keyUp();
        if (form.takeShortcut(message))
            continue;
        if (form.window() && IsDialogMessageW(form.window(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace

// The arguments are ignored; the exit status is 0 however the window closed,
// and 1 when there was no window to show (no desktop to make it on), where a
// message loop would wait for ever.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    // The user-interface thread is a single-threaded apartment before any
    // window exists (screen readers' COM calls arrive on it).
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    becomeDpiAware();
    // (The manifest's common controls come with the first BUTTON and EDIT.)
    int status = 1;
    {
        Tetrafor::Form1 form(instance);
        if (form.window()) {
            form.show(show);
            runMessageLoop(form);
            status = 0;
        }
    }
    CoUninitialize();
    return status;
}

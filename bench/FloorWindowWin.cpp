// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// The floor for the Windows program's start-up time and memory: a bare Win32
// window of its size with the same controls (a child window for the canvas,
// painted in the window's colour; eight EDIT boxes; eleven BUTTONs) in the
// same fonts, the same manifest (common controls 6) and DPI awareness, and
// nothing else. With the argument "sta" it first marks its thread a
// single-threaded apartment, as the program must before its window exists.
#include <windows.h>

#include <objbase.h>

namespace {

LRESULT CALLBACK floorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int show)
{
    if (arguments && lstrcmpW(arguments, L"sta") == 0)
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    using SetContextFn = BOOL(WINAPI*)(HANDLE);
    if (auto setContext = reinterpret_cast<SetContextFn>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")))) {
        if (!setContext(reinterpret_cast<HANDLE>(-4)))
            setContext(reinterpret_cast<HANDLE>(-3));
    }
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = floorProc;
    form.hInstance = instance;
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = L"Floor";
    RegisterClassExW(&form);
    WNDCLASSEXW canvas = form;
    canvas.lpfnWndProc = DefWindowProcW;
    canvas.lpszClassName = L"FloorCanvas";
    RegisterClassExW(&canvas);
    RECT frame{0, 0, 832, 614};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND window = CreateWindowExW(0, L"Floor", L"Floor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    CreateWindowExW(
        0, L"FloorCanvas", L"", WS_CHILD | WS_VISIBLE, 24, 16, 552, 528, window, nullptr, instance, nullptr);
    // The form's font (Microsoft Sans Serif, 11 px at 96 DPI) and the larger
    // one of "+" and "-" (15 pt, Central European).
    HFONT formFont = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Microsoft Sans Serif");
    HFONT largeFont = CreateFontW(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Microsoft Sans Serif");
    for (int i = 0; i < 8; ++i) {
        HWND box = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"100", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
            608 + 120 * (i % 2), 24 + 36 * (i / 2), 84, 20, window, nullptr, instance, nullptr);
        SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(formFont), FALSE);
    }
    for (int i = 0; i < 11; ++i) {
        HWND button = CreateWindowExW(0, L"BUTTON", L"button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
            600 + 110 * (i % 2), 168 + 44 * (i / 2), 80, 40, window, nullptr, instance, nullptr);
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(i == 5 || i == 6 ? largeFont : formFont), FALSE);
    }
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

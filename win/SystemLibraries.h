// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <oleauto.h>

namespace Tetrafor::System {

// Functions of Windows' own libraries that the window needs only now and
// then (a screen reader's first question, a report), loaded on first use:
// start-up loads no more libraries than a plain window does. Each answers
// E_NOTIMPL (or nothing) where the system lacks it.
HRESULT createStdAccessibleObject(HWND window, LONG object, REFIID iid, void** out);
LRESULT lresultFromObject(REFIID iid, WPARAM wParam, IUnknown* object);
BSTR allocString(const wchar_t* text, UINT length);
void freeString(BSTR text);
HRESULT taskDialogIndirect(const TASKDIALOGCONFIG* config, int* button);

} // namespace Tetrafor::System

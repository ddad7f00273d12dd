// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "SystemLibraries.h"

namespace Tetrafor::System {

namespace {

// Nothing checks Function against the real export, so each caller's Fn must match its parameters
// and calling convention exactly.
template <typename Function> Function load(const wchar_t* library, const char* name)
{
    // The search stays within System32, so a DLL of the same name beside the program is not picked
    // up. The module is never freed, because callers keep pointers into it.
    HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

} // namespace

HRESULT createStdAccessibleObject(HWND window, LONG object, REFIID iid, void** out)
{
    using Fn = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    // Looked up once, on the first call; a null result is kept too, so a failed load is not tried
    // again.
    static const auto function = load<Fn>(L"oleacc.dll", "CreateStdAccessibleObject");
    return function ? function(window, object, iid, out) : E_NOTIMPL;
}

LRESULT lresultFromObject(REFIID iid, WPARAM wParam, IUnknown* object)
{
    using Fn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    static const auto function = load<Fn>(L"oleacc.dll", "LresultFromObject");
    return function ? function(iid, wParam, object) : 0;
}

BSTR allocString(const wchar_t* text, UINT length)
{
    using Fn = BSTR(WINAPI*)(const OLECHAR*, UINT);
    static const auto function = load<Fn>(L"oleaut32.dll", "SysAllocStringLen");
    // length counts UTF-16 units without the terminator, which SysAllocStringLen adds itself. A
    // non-null result is the caller's to release with freeString.
    return function ? function(text, length) : nullptr;
}

void freeString(BSTR text)
{
    using Fn = void(WINAPI*)(BSTR);
    static const auto function = load<Fn>(L"oleaut32.dll", "SysFreeString");
    if (function && text)
        function(text);
}

// The common controls of the program's manifest (version 6, which has task
// dialogs): the BUTTONs and EDITs have loaded them already.
HRESULT taskDialogIndirect(const TASKDIALOGCONFIG* config, int* button)
{
    using Fn = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
    static const auto function = load<Fn>(L"comctl32.dll", "TaskDialogIndirect");
    // The two nulls decline the radio button and check box results; only the pressed button comes
    // back.
    return function ? function(config, button, nullptr, nullptr) : E_NOTIMPL;
}

} // namespace Tetrafor::System

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The Windows window seen from another process on the same desktop, as a
// screen reader and the system see it, for the tests under Wine. Answers are
// one line of JSON (UTF-8) on standard output; every command first waits up
// to a deadline for what it reads (the window, the report) to exist.
//
//   inspect controls    the window's client and outer size, its DPI, the
//                       screen's size, and each child
//                       window in creation order: class, text, place, tab
//                       stop, and MSAA's name, role, description, shortcut;
//                       the order Tab visits them in
//   inspect report      the report's window: its title, texts, buttons
//   inspect focus       the focused control's class, text and selection
//   inspect canvas      MSAA's description of the canvas
//   inspect paste N     N digits "1" put on the clipboard
#include <initguid.h> // mingw's oleacc import library lacks the real IID_IAccessible

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr DWORD kDeadlineMs = 30000;

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size
        = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::string json(const std::wstring& text)
{
    std::string out = "\"";
    for (const char c : utf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void answer(const std::string& line)
{
    const std::string out = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "inspect: %s\n", what);
    std::exit(2);
}

std::wstring textOf(HWND window)
{
    wchar_t buffer[1024];
    const LRESULT length = SendMessageW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer));
    return std::wstring(buffer, static_cast<std::size_t>(length));
}

std::wstring classOf(HWND window)
{
    wchar_t buffer[256];
    return std::wstring(buffer, static_cast<std::size_t>(GetClassNameW(window, buffer, 256)));
}

template <typename Find> HWND waitFor(Find find, const char* what)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND found = find())
            return found;
        if (GetTickCount() - start > kDeadlineMs)
            fail(what);
        Sleep(20); // another process's window: nothing here to wait on
    }
}

HWND form()
{
    return waitFor(
        [] {
            HWND window = FindWindowW(L"Form1", L"Form1");
            return window && IsWindowVisible(window) ? window : nullptr;
        },
        "no window Form1");
}

// MSAA's view of a window, through oleacc, as a screen reader asks.
struct Msaa {
    std::wstring name, description, shortcut;
    long role = 0;
};

Msaa msaaOf(HWND window)
{
    Msaa out;
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(
            window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&accessible))))
        return out;
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const auto read = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), std::wstring& into) {
        BSTR text = nullptr;
        if ((accessible->*get)(self, &text) == S_OK && text) {
            into.assign(text, SysStringLen(text));
            SysFreeString(text);
        }
    };
    read(&IAccessible::get_accName, out.name);
    read(&IAccessible::get_accDescription, out.description);
    read(&IAccessible::get_accKeyboardShortcut, out.shortcut);
    VARIANT role;
    VariantInit(&role);
    if (accessible->get_accRole(self, &role) == S_OK && role.vt == VT_I4)
        out.role = role.lVal;
    accessible->Release();
    return out;
}

void controls()
{
    HWND window = form();
    RECT client;
    GetClientRect(window, &client);
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = getDpiForWindow ? getDpiForWindow(window) : 96;
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    RECT outer;
    GetWindowRect(window, &outer);
    std::string line = "{\"width\":" + std::to_string(client.right) + ",\"height\":" + std::to_string(client.bottom)
        + ",\"outerWidth\":" + std::to_string(outer.right - outer.left)
        + ",\"outerHeight\":" + std::to_string(outer.bottom - outer.top) + ",\"dpi\":" + std::to_string(dpi)
        + ",\"screenWidth\":" + std::to_string(GetSystemMetrics(SM_CXSCREEN))
        + ",\"screenHeight\":" + std::to_string(GetSystemMetrics(SM_CYSCREEN)) + ",\"controls\":[";
    for (std::size_t i = 0; i < children.size(); ++i) {
        HWND child = children[i];
        RECT rect;
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
        const Msaa msaa = msaaOf(child);
        const bool tabStop = (GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) != 0;
        line += std::string(i ? "," : "") + "{\"class\":" + json(classOf(child)) + ",\"text\":" + json(textOf(child))
            + ",\"x\":" + std::to_string(rect.left) + ",\"y\":" + std::to_string(rect.top)
            + ",\"w\":" + std::to_string(rect.right - rect.left) + ",\"h\":" + std::to_string(rect.bottom - rect.top)
            + ",\"tabStop\":" + (tabStop ? "true" : "false") + ",\"name\":" + json(msaa.name)
            + ",\"role\":" + std::to_string(msaa.role) + ",\"description\":" + json(msaa.description)
            + ",\"shortcut\":" + json(msaa.shortcut) + "}";
    }
    // The order Tab takes, from the first box on.
    line += "],\"tabOrder\":[";
    HWND first = nullptr;
    for (HWND child : children) {
        if (GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) {
            first = child;
            break;
        }
    }
    HWND at = first;
    for (std::size_t n = 0; at && n < children.size(); ++n) {
        line += std::string(n ? "," : "") + std::to_string(GetDlgCtrlID(at));
        at = GetNextDlgTabItem(window, at, FALSE);
        if (at == first)
            break;
    }
    // The icon sizes the system asks of a window at this DPI.
    line += "],\"iconWidths\":[" + std::to_string(GetSystemMetrics(SM_CXICON)) + ","
        + std::to_string(GetSystemMetrics(SM_CXSMICON))
        + "],\"clipsChildren\":" + ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CLIPCHILDREN) ? "true" : "false");
    answer(line + "}");
}

HWND report()
{
    HWND owner = form();
    return waitFor(
        [owner] {
            HWND found = nullptr;
            struct Search {
                HWND owner;
                HWND* found;
            } search{owner, &found};
            EnumWindows(
                [](HWND window, LPARAM data) -> BOOL {
                    auto* s = reinterpret_cast<Search*>(data);
                    if (window != s->owner && GetWindow(window, GW_OWNER) == s->owner && IsWindowVisible(window)) {
                        *s->found = window;
                        return FALSE;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&search));
            return found;
        },
        "no report");
}

void reportTexts()
{
    HWND dialog = report();
    std::string texts, buttons;
    struct Lists {
        std::string* texts;
        std::string* buttons;
    } lists{&texts, &buttons};
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            auto* l = reinterpret_cast<Lists*>(data);
            const std::wstring text = textOf(child);
            if (text.empty() || !IsWindowVisible(child))
                return TRUE;
            std::string& list = classOf(child) == L"Button" ? *l->buttons : *l->texts;
            list += (list.empty() ? "" : ",") + json(text);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&lists));
    answer("{\"title\":" + json(textOf(dialog)) + ",\"texts\":[" + texts + "],\"buttons\":[" + buttons + "]}");
}

void focus()
{
    HWND window = form();
    // The report closes before the box takes the focus: wait until the
    // focus is back in the window itself.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    waitFor(
        [&] {
            if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || !info.hwndFocus)
                return HWND{};
            return GetAncestor(info.hwndFocus, GA_ROOT) == window ? info.hwndFocus : HWND{};
        },
        "no focus in the window");
    const LRESULT selection = SendMessageW(info.hwndFocus, EM_GETSEL, 0, 0);
    answer("{\"class\":" + json(classOf(info.hwndFocus)) + ",\"id\":" + std::to_string(GetDlgCtrlID(info.hwndFocus))
        + ",\"text\":" + json(textOf(info.hwndFocus)) + ",\"selectionStart\":" + std::to_string(LOWORD(selection))
        + ",\"selectionEnd\":" + std::to_string(HIWORD(selection)) + "}");
}

void canvas()
{
    HWND window = form();
    HWND canvas = FindWindowExW(window, nullptr, L"TetraforCanvas", nullptr);
    if (!canvas)
        fail("no canvas");
    const Msaa msaa = msaaOf(canvas);
    answer("{\"name\":" + json(msaa.name) + ",\"role\":" + std::to_string(msaa.role)
        + ",\"description\":" + json(msaa.description) + "}");
}

void paste(std::size_t count)
{
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (count + 1) * sizeof(wchar_t));
    auto* text = static_cast<wchar_t*>(GlobalLock(data));
    for (std::size_t i = 0; i < count; ++i)
        text[i] = L'1';
    text[count] = 0;
    GlobalUnlock(data);
    if (!OpenClipboard(nullptr))
        fail("the clipboard is taken");
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
    answer("{\"pasted\":" + std::to_string(count) + "}");
}

} // namespace

int main(int argc, char** argv)
{
    // Places in the window's own device pixels, whatever its DPI.
    using SetContextFn = BOOL(WINAPI*)(HANDLE);
    if (auto setContext = reinterpret_cast<SetContextFn>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")))) {
        if (!setContext(reinterpret_cast<HANDLE>(-4)))
            setContext(reinterpret_cast<HANDLE>(-3));
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "controls")
        controls();
    else if (command == "report")
        reportTexts();
    else if (command == "focus")
        focus();
    else if (command == "canvas")
        canvas();
    else if (command == "paste" && argc > 2)
        paste(std::strtoul(argv[2], nullptr, 10));
    else
        fail("usage: inspect controls|report|focus|canvas|paste N");
    CoUninitialize();
    return 0;
}

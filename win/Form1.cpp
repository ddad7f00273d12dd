// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Form1.h"

#include "AccessibleControl.h"
#include "BuiltInLanguages.h"
#include "ControlWords.h"
#include "ShortcutKeys.h"
#include "SystemLibraries.h"
#include "WinText.h"
#include "WindowFit.h"

#include <commctrl.h>

#include <cmath>
#include <exception>
#include <string_view>
#include <tuple>

namespace Tetrafor {

namespace {

constexpr wchar_t kFormClass[] = L"Form1";
constexpr wchar_t kCanvasClass[] = L"TetraforCanvas";
// A control's id is its row of the table from here on; the dialog keys'
// own ids (IDOK for Return, IDCANCEL for Escape) lie below and run nothing.
constexpr int kFirstControlId = 100;
constexpr UINT_PTR kReleaseMissedTimer = 1;
// Posted after the first paint: the window's icon, which the first frame
// need not wait for.
constexpr UINT kGiveIconMessage = WM_APP + 1;

// The form was laid out for Microsoft Sans Serif 8.25 pt, the font of a
// Windows Forms window: 11 pixels at 96 DPI, a character cell of 5 by 13.
constexpr int kFormFontPixelsAt96 = 11;
constexpr int kLargeFontPoints = 15;
constexpr wchar_t kFontFamily[] = L"Microsoft Sans Serif";
// Resizing the window moves nothing; a tab stop's focus moves by Tab. The
// form paints around its controls, not over them (WS_CLIPCHILDREN, as a
// Windows Forms form does), from the moment it is shown: see show().
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

// The system's answers that an older Windows lacks, asked for by name so
// that the program starts on every one of them.
template <typename Function> Function systemFunction(const wchar_t* module, const char* name)
{
    HMODULE handle = GetModuleHandleW(module);
    return handle ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(handle, name))) : nullptr;
}

UINT dpiOf(HWND window)
{
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = systemFunction<GetDpiForWindowFn>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow && window) {
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

RECT frameFor(SIZE client, DWORD style, DWORD exStyle, UINT dpi)
{
    using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = systemFunction<AdjustForDpiFn>(L"user32.dll", "AdjustWindowRectExForDpi");
    RECT rect{0, 0, client.cx, client.cy};
    if (!adjustForDpi || !adjustForDpi(&rect, style, FALSE, exStyle, dpi))
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    return rect;
}

// The row of the table that holds the box of reading order `index`.
std::size_t boxRow(std::size_t index)
{
    for (std::size_t row = 0; row < kControls.size(); ++row) {
        if (kControls[row].kind == ControlKind::CoordinateBox && coordinateBoxIndex(kControls[row].name) == index)
            return row;
    }
    return 0;
}

int scaled(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

// The pixels of the core's raster, as a 32-bit DIB holds them (blue, green,
// red, unused from the lowest byte up).
std::uint32_t dibPixel(COLORREF colour)
{
    return (std::uint32_t{GetRValue(colour)} << 16) | (std::uint32_t{GetGValue(colour)} << 8) | GetBValue(colour);
}

std::wstring localeInfo(LCTYPE type, const wchar_t* fallback)
{
    wchar_t buffer[16];
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, buffer, 16);
    return length > 1 ? std::wstring(buffer, static_cast<std::size_t>(length - 1)) : std::wstring(fallback);
}

// The language of Windows' own texts, as the learner chose it for the
// desktop; English where the program has no translation.
Catalog userCatalog()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    if (!LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0))
        return {};
    const std::string locale = utf8(name);
    const std::string language = locale.substr(0, locale.find('-'));
    for (const BuiltInLanguage& built : kBuiltInLanguages) {
        if (built.language == language)
            return Catalog(built.translations);
    }
    return {};
}

} // namespace

Locale Locale::user()
{
    Locale locale;
    locale.catalog = userCatalog();
    locale.numbers.decimal = utf8(localeInfo(LOCALE_SDECIMAL, L"."));
    locale.numbers.group = utf8(localeInfo(LOCALE_STHOUSAND, L","));
    locale.numbers.minus = utf8(localeInfo(LOCALE_SNEGATIVESIGN, L"-"));
    locale.signs.negative = locale.numbers.minus;
    // Windows leaves the positive sign empty in most locales; "+" is read
    // everywhere.
    locale.signs.positive = utf8(localeInfo(LOCALE_SPOSITIVESIGN, L"+"));
    return locale;
}

Form1::Form1(HINSTANCE instance)
    : instance_(instance)
    , locale_(Locale::user())
    , raster_({dibPixel(GetSysColor(COLOR_BTNFACE)), 0x00FFFFFF, 0x00FF0000})
{
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = windowProc;
    form.hInstance = instance;
    form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = kFormClass;
    RegisterClassExW(&form);
    WNDCLASSEXW canvas{};
    canvas.cbSize = sizeof canvas;
    canvas.lpfnWndProc = canvasProc;
    canvas.hInstance = instance;
    canvas.hCursor = form.hCursor;
    canvas.lpszClassName = kCanvasClass;
    RegisterClassExW(&canvas);

    window_ = CreateWindowExW(kFormExStyle, kFormClass, L"Form1", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
        kClientWidth, kClientHeight, nullptr, nullptr, instance, this);
    if (!window_)
        return; // no desktop to show it on: wWinMain ends the program
    // The scale first, so that each control is made at its place once.
    fitToScreen(dpiOf(window_));
    createControls();
    sizeWindow();
    // What the canvas shows before any command; said only when asked.
    accessible_[*rowOf("pictureBox1")]->setDescription(text(exercise_.canvasInWords()));
}

void Form1::show(int how)
{
    ShowWindow(window_, how);
    UpdateWindow(window_);
    // Clipping its children is what keeps the form's background from
    // flashing over the canvas whenever the form repaints. Under Wine a
    // window shown with it is slower to show (BENCHMARKS.md); at the first
    // showing everything is painted anyway, so it is turned on once the
    // window is up.
    SetWindowLongPtrW(window_, GWL_STYLE, GetWindowLongPtrW(window_, GWL_STYLE) | WS_CLIPCHILDREN);
}

Form1::~Form1()
{
    if (window_)
        DestroyWindow(window_);
    if (formFont_)
        DeleteObject(formFont_);
    if (largeFont_)
        DeleteObject(largeFont_);
}

void Form1::createControls()
{
    for (std::size_t row = 0; row < kControls.size(); ++row) {
        const ControlSpec& spec = kControls[row];
        const std::wstring label = wide(spec.text);
        const RECT place = placeOf(spec);
        const int x = place.left, y = place.top, w = place.right - place.left, h = place.bottom - place.top;
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + row));
        HWND control = nullptr;
        long role = 0;
        switch (spec.kind) {
        case ControlKind::Canvas:
            control = canvas_ = CreateWindowExW(
                0, kCanvasClass, L"", WS_CHILD | WS_VISIBLE, x, y, w, h, window_, id, instance_, this);
            role = ROLE_SYSTEM_GRAPHIC;
            break;
        case ControlKind::CoordinateBox:
            control = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", label.c_str(),
                WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, x, y, w, h, window_, id, instance_, nullptr);
            SendMessageW(control, EM_SETLIMITTEXT, kMaxBoxLength, 0);
            role = ROLE_SYSTEM_TEXT;
            break;
        case ControlKind::Button:
            control = CreateWindowExW(0, L"BUTTON", label.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                x, y, w, h, window_, id, instance_, nullptr);
            role = ROLE_SYSTEM_PUSHBUTTON;
            break;
        }
        controls_[row] = control;
        if (spec.kind != ControlKind::Canvas) {
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(spec)), FALSE);
            // Subclassed the classic way: SetWindowSubclass would load the
            // common controls library before the first control needs it.
            controlProcs_[row] = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProc)));
        }
        // What a screen reader says of it, as the core words it.
        auto accessible = std::make_unique<AccessibleControl>(control, role);
        const std::string_view shortcut = spec.kind == ControlKind::Canvas ? kSayShapeShortcut : spec.shortcut;
        const ControlWords words = controlWords(spec, shortcut);
        accessible->setName(text(words.name));
        if (words.description)
            accessible->setDescription(text(*words.description));
        accessible->setShortcut(wide(shortcut));
        accessible_[row] = std::move(accessible);
    }
}

// The window's scale on its monitor (the screen's DPI, or less where the
// window would not fit its work area) and the fonts at that scale.
void Form1::fitToScreen(UINT dpi)
{
    dpi_ = dpi;
    const double screenRatio = dpi / double(USER_DEFAULT_SCREEN_DPI);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const RECT frame = frameFor({0, 0}, kFormStyle, kFormExStyle, dpi);
    ratio_ = ratioThatFits(screenRatio, work.right - work.left, work.bottom - work.top,
        {double(frame.right - frame.left), double(frame.bottom - frame.top)});
    if (formFont_)
        DeleteObject(formFont_);
    if (largeFont_)
        DeleteObject(largeFont_);
    formFont_ = CreateFontW(-scaled(kFormFontPixelsAt96, ratio_), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, kFontFamily);
    largeFont_ = CreateFontW(-static_cast<int>(std::lround(kLargeFontPoints * 96 * ratio_ / 72)), 0, 0, 0, FW_NORMAL,
        FALSE, FALSE, FALSE, EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        DEFAULT_PITCH, kFontFamily);
}

// Where a control of the table lies at the window's scale: its logical place
// times the ratio, the canvas a whole number of device pixels.
RECT Form1::placeOf(const ControlSpec& spec) const
{
    return {scaled(spec.x, ratio_), scaled(spec.y, ratio_), scaled(spec.x + spec.width, ratio_),
        scaled(spec.y + spec.height, ratio_)};
}

HFONT Form1::fontOf(const ControlSpec& spec) const { return spec.largeFont ? largeFont_ : formFont_; }

void Form1::sizeWindow()
{
    const RECT outer
        = frameFor({scaled(kClientWidth, ratio_), scaled(kClientHeight, ratio_)}, kFormStyle, kFormExStyle, dpi_);
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
        SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

// At a new scale (another monitor, the learner's new setting) every control
// moves to its place and takes the fonts again.
void Form1::layOut(UINT dpi)
{
    fitToScreen(dpi);
    for (std::size_t row = 0; row < kControls.size(); ++row) {
        const RECT place = placeOf(kControls[row]);
        SetWindowPos(controls_[row], nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(controls_[row], WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(kControls[row])), TRUE);
    }
    sizeWindow();
    InvalidateRect(canvas_, nullptr, FALSE);
}

bool Form1::takeShortcut(const MSG& message)
{
    if (message.message != WM_SYSKEYDOWN || GetAncestor(message.hwnd, GA_ROOT) != window_)
        return false;
    // Alt, perhaps with Shift (which a layout may need for a digit); never
    // Ctrl, which with Alt is AltGr.
    if (GetKeyState(VK_CONTROL) < 0 || (message.lParam & (1 << 29)) == 0)
        return false;
    const auto key = static_cast<UINT>(message.wParam);
    const int scanCode = static_cast<int>((message.lParam >> 16) & 0xFF);
    const bool extended = (message.lParam & (1 << 24)) != 0;
    std::string typed;
    switch (key) {
    case VK_LEFT: typed = "Left"; break;
    case VK_RIGHT: typed = "Right"; break;
    case VK_UP: typed = "Up"; break;
    case VK_DOWN: typed = "Down"; break;
    default: {
        // What the key types on the learner's layout without Alt.
        BYTE state[256] = {};
        state[VK_SHIFT] = static_cast<BYTE>(GetKeyState(VK_SHIFT) < 0 ? 0x80 : 0);
        wchar_t typedWide[8] = {};
        const int count = ToUnicode(key, static_cast<UINT>(scanCode), state, typedWide, 8, 0);
        if (count == 1)
            typed = utf8(std::wstring(typedWide, 1));
        else if (count < 0) // a dead key: take it back out of the layout's state
            ToUnicode(key, static_cast<UINT>(scanCode), state, typedWide, 8, 0);
        break;
    }
    }
    const std::optional<KeyTarget> target = altKeyTarget(typed, keyAtScanCode(scanCode, extended));
    if (!target)
        return false;
    followHeldKey(held_.keyDown());
    if (target->sayShape)
        followHeldKey(held_.answer());
    else if (kControls[target->row].command != Command::None)
        runCommandGuarded(target->row);
    return true;
}

// The one place where a command's errors stop: nothing may unwind into the
// system's message dispatch. The exercise itself never throws; what could
// is reading the boxes or showing its answer.
void Form1::runCommandGuarded(std::size_t row)
{
    try {
        runCommand(row);
    } catch (...) {
        try {
            Message details{Text::UnknownError, {}};
            try {
                throw;
            } catch (const std::exception& e) {
                details = {Text::None, {Argument::verbatim(e.what())}};
            } catch (...) {
            }
            askContinue({Text::CommandFailed, std::move(details), std::nullopt});
        } catch (...) {
            // Not even the report could be shown: the window goes on as it is.
        }
    }
}

void Form1::runCommand(std::size_t row)
{
    const Command command = kControls[row].command;
    const Outcome outcome = exercise_.run(command, readsBoxes(command) ? boxTexts() : BoxTexts{}, locale_.signs);
    if (!outcome.ran)
        return;
    showExercise();
    // A report speaks for itself; otherwise the new shape is said (once the
    // shortcut's key is up, while one is held).
    if (!outcome.report)
        followHeldKey(held_.answer());
    if (outcome.report && askContinue(*outcome.report) && outcome.report->box) {
        HWND box = controls_[boxRow(*outcome.report->box)];
        SetFocus(box);
        SendMessageW(box, EM_SETSEL, 0, -1);
    }
}

// The picture on the canvas now, and in words as the canvas's description.
void Form1::showExercise()
{
    RedrawWindow(canvas_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    AccessibleControl& canvas = *accessible_[*rowOf("pictureBox1")];
    canvas.setDescription(text(exercise_.canvasInWords()));
}

void Form1::keyUp() { followHeldKey(held_.keyUp()); }

// What the core's rule for held shortcuts says: the shape said now or kept
// for the key's release, and the timer for a release that never comes.
void Form1::followHeldKey(HeldKeyAnswers::Next next)
{
    switch (next.timer) {
    case HeldKeyAnswers::Timer::Keep: break;
    case HeldKeyAnswers::Timer::Restart:
        SetTimer(window_, kReleaseMissedTimer, kHeldKeyReleaseMissedMs, nullptr);
        break;
    case HeldKeyAnswers::Timer::Stop: KillTimer(window_, kReleaseMissedTimer); break;
    }
    if (next.say)
        sayShape();
}

// The canvas's description changed: Narrator and NVDA follow MSAA's
// event, which makes them say the new shape while the focus stays on the
// button pressed; since Windows 10 1709 UI Automation can also be told outright what to say. Where it has no
// such notification (an older Windows, Wine) the description alone is left.
void Form1::sayShape()
{
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, canvas_, OBJID_CLIENT, CHILDID_SELF);
    using HostProviderFn = HRESULT(WINAPI*)(HWND, IUnknown**);
    using NotifyFn = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
    static HMODULE automation = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    static const auto hostProvider = automation ? reinterpret_cast<HostProviderFn>(
                                         reinterpret_cast<void*>(GetProcAddress(automation, "UiaHostProviderFromHwnd")))
                                                : nullptr;
    static const auto notify = automation
        ? reinterpret_cast<NotifyFn>(reinterpret_cast<void*>(GetProcAddress(automation, "UiaRaiseNotificationEvent")))
        : nullptr;
    if (!hostProvider || !notify)
        return;
    IUnknown* provider = nullptr;
    if (FAILED(hostProvider(canvas_, &provider)) || !provider)
        return;
    const std::wstring& words = accessible_[*rowOf("pictureBox1")]->description();
    BSTR said = System::allocString(words.data(), static_cast<UINT>(words.size()));
    static constexpr wchar_t kActivity[] = L"Tetrafor.shape";
    BSTR activity = System::allocString(kActivity, static_cast<UINT>(std::size(kActivity) - 1));
    constexpr int kNotificationKindOther = 4;
    constexpr int kImportantMostRecent = 1; // a newer shape replaces one not yet said
    notify(provider, kNotificationKindOther, kImportantMostRecent, said, activity);
    System::freeString(said);
    System::freeString(activity);
    provider->Release();
}

void Form1::paintCanvas(HDC dc)
{
    RECT client;
    GetClientRect(canvas_, &client);
    // Until a command has painted, the canvas is the window's own background:
    // filled as such, without making the raster (a megabyte at 96 DPI) that a
    // window nobody has used yet does not need.
    const Picture& picture = exercise_.picture();
    if (picture.untouched()) {
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    raster_.update(picture, client.right, client.bottom, ratio_);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = raster_.width();
    info.bmiHeader.biHeight = -raster_.height(); // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(raster_.width()), static_cast<DWORD>(raster_.height()), 0, 0, 0,
        static_cast<UINT>(raster_.height()), raster_.data(), &info, DIB_RGB_COLORS);
}

// The program's icon on the window, in the sizes the title bar and the task
// switcher show at the screen's DPI (the resource holds each size).
void Form1::giveIcon()
{
    for (const auto& [which, width, height] :
        {std::tuple{ICON_BIG, SM_CXICON, SM_CYICON}, {ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
        const auto icon = static_cast<HICON>(LoadImageW(
            instance_, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(width), GetSystemMetrics(height), LR_SHARED));
        if (icon)
            SendMessageW(window_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
}

BoxTexts Form1::boxTexts() const
{
    BoxTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        HWND box = controls_[boxRow(i)];
        std::wstring content(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
        content.resize(static_cast<std::size_t>(GetWindowTextW(box, content.data(), static_cast<int>(content.size()))));
        texts[i] = utf8(content);
    }
    return texts;
}

std::wstring Form1::text(const Message& message) const
{
    return wide(formatMessage(message, locale_.catalog, locale_.numbers));
}

std::wstring Form1::words(Text which) const { return wide(locale_.catalog.text(which)); }

std::wstring Form1::canvasWords() const { return accessible_[*rowOf("pictureBox1")]->description(); }

// Offers to go on working or to quit, the way a Windows program reports an
// error it did not expect. Returns true when the learner goes on.
bool Form1::askContinue(const Report& report)
{
    // Continue is the report's cancel button: Escape answers it, as on the
    // other front ends (a task dialog without a button of that id takes
    // Escape only where it honours TDF_ALLOW_DIALOG_CANCELLATION).
    constexpr int kContinue = IDCANCEL;
    constexpr int kQuit = 1002;
    const std::wstring title = words(report.title);
    const std::wstring details = text(report.details);
    const std::wstring goOn = words(Text::Continue);
    const std::wstring quit = words(Text::Quit);
    const TASKDIALOG_BUTTON buttons[] = {{kContinue, goOn.c_str()}, {kQuit, quit.c_str()}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = window_;
    config.hInstance = instance_;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW | TDF_SIZE_TO_CONTENT;
    config.pszWindowTitle = L"Form1";
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszMainInstruction = title.c_str();
    config.pszContent = details.c_str();
    config.cButtons = 2;
    config.pButtons = buttons;
    config.nDefaultButton = kContinue;
    int pressed = kContinue;
    if (FAILED(System::taskDialogIndirect(&config, &pressed))) {
        // No task dialogs (an older common controls library): a message box
        // asks the same, OK to go on.
        const std::wstring all = title + L"\n\n" + details;
        pressed
            = MessageBoxW(window_, all.c_str(), L"Form1", MB_OKCANCEL | MB_ICONWARNING) == IDCANCEL ? kQuit : kContinue;
    }
    if (pressed == kQuit) {
        DestroyWindow(window_);
        return false;
    }
    return true;
}

void Form1::showRefusedPaste(std::size_t box, std::size_t wouldHold)
{
    const Report report = refusedPasteReport(box, wouldHold);
    const std::wstring title = words(report.title);
    const std::wstring details = text(report.details);
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = window_;
    config.hInstance = instance_;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW | TDF_SIZE_TO_CONTENT;
    config.pszWindowTitle = L"Form1";
    config.pszMainIcon = TD_INFORMATION_ICON;
    config.pszMainInstruction = title.c_str();
    config.pszContent = details.c_str();
    // The one button is also the cancel button, which Escape answers.
    const std::wstring ok = words(Text::Ok);
    const TASKDIALOG_BUTTON buttons[] = {{IDCANCEL, ok.c_str()}};
    config.cButtons = 1;
    config.pButtons = buttons;
    config.nDefaultButton = IDCANCEL;
    if (FAILED(System::taskDialogIndirect(&config, nullptr))) {
        const std::wstring all = title + L"\n\n" + details;
        MessageBoxW(window_, all.c_str(), L"Form1", MB_OK | MB_ICONINFORMATION);
    }
}

// A paste that would make the box hold more than kMaxBoxLength characters
// is refused whole, with the core's report; the box keeps its text.
bool Form1::pasteFits(HWND box)
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(window_))
        return true;
    std::size_t pasted = 0;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            // The box is one line: it takes the text up to its first line break.
            while (text[pasted] && text[pasted] != L'\r' && text[pasted] != L'\n')
                ++pasted;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    DWORD start = 0, end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::size_t kept = static_cast<std::size_t>(GetWindowTextLengthW(box)) - (end - start);
    if (kept + pasted <= kMaxBoxLength)
        return true;
    for (std::size_t i = 0; i < BoxTexts{}.size(); ++i) {
        if (controls_[boxRow(i)] == box)
            showRefusedPaste(i, kept + pasted);
    }
    return false;
}

LRESULT CALLBACK Form1::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? form->handle(window, message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Form1::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (HIWORD(wParam) == BN_CLICKED && id >= kFirstControlId
            && id < kFirstControlId + static_cast<int>(kControls.size()))
            runCommandGuarded(static_cast<std::size_t>(id - kFirstControlId));
        return 0;
    }
    case WM_DPICHANGED: {
        // Another monitor, or the learner's new scale: the suggested frame,
        // the layout at the new DPI.
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
            suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        layOut(HIWORD(wParam));
        return 0;
    }
    case WM_ACTIVATE:
        // The control that had the focus last has it again when the window
        // comes back (after a report, from another window), as in a dialog.
        if (LOWORD(wParam) != WA_INACTIVE && lastFocus_ && IsWindow(lastFocus_)) {
            SetFocus(lastFocus_);
            return 0;
        }
        break;
    case WM_TIMER:
        if (wParam == kReleaseMissedTimer) {
            keyUp();
            return 0;
        }
        break;
    case WM_SETTINGCHANGE:
    case WM_DISPLAYCHANGE: layOut(dpiOf(window_)); return 0;
    case kGiveIconMessage: giveIcon(); return 0;
    case WM_DESTROY:
        window_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK Form1::canvasProc(HWND canvas, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(canvas, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* form = reinterpret_cast<Form1*>(GetWindowLongPtrW(canvas, GWLP_USERDATA));
    switch (message) {
    case WM_ERASEBKGND: return 1; // the raster paints every pixel
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(canvas, &paint);
        if (form && form->canvas_ == canvas) {
            form->paintCanvas(dc);
            if (!form->iconAsked_) {
                form->iconAsked_ = true;
                PostMessageW(form->window_, kGiveIconMessage, 0, 0);
            }
        }
        EndPaint(canvas, &paint);
        return 0;
    }
    case WM_GETOBJECT:
        if (form && form->canvas_ == canvas && form->accessible_[*rowOf("pictureBox1")]) {
            const LRESULT answer = form->accessible_[*rowOf("pictureBox1")]->answer(wParam, lParam);
            if (answer != -1)
                return answer;
        }
        break;
    default: break;
    }
    return DefWindowProcW(canvas, message, wParam, lParam);
}

// The boxes and buttons, known by their ids (their rows): their words for
// screen readers, and the paste limit of the boxes.
LRESULT CALLBACK Form1::controlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* form = reinterpret_cast<Form1*>(GetWindowLongPtrW(GetParent(control), GWLP_USERDATA));
    const auto row = static_cast<std::size_t>(GetDlgCtrlID(control) - kFirstControlId);
    const WNDPROC original = form->controlProcs_[row];
    const bool box = kControls[row].kind == ControlKind::CoordinateBox;
    switch (message) {
    case WM_GETOBJECT: {
        // (A question that comes before the control's words are made is the
        // system's to answer.)
        const LRESULT answer = form->accessible_[row] ? form->accessible_[row]->answer(wParam, lParam) : -1;
        if (answer != -1)
            return answer;
        break;
    }
    case WM_PASTE:
        if (box && !form->pasteFits(control))
            return 0;
        break;
    case WM_SETFOCUS: form->lastFocus_ = control; break;
    case WM_KEYDOWN:
        // Ctrl+A selects the whole box, as in every text field a learner
        // knows (the classic EDIT control has no such key).
        if (box && wParam == 'A' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
            SendMessageW(control, EM_SETSEL, 0, -1);
            return 0;
        }
        break;
    case WM_CHAR:
        if (box && wParam == 1) // Ctrl+A's character, which the box would refuse with a beep
            return 0;
        break;
    default: break;
    }
    return CallWindowProcW(original, control, message, wParam, lParam);
}

} // namespace Tetrafor

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include <initguid.h> // mingw's oleacc import library lacks the real IID_IAccessible

#include "AccessibleControl.h"

#include "SystemLibraries.h"

#include <utility>

namespace Tetrafor {

namespace {

// Answers a screen reader's WM_GETOBJECT for one control with a COM object that mixes two sources.
// `AccessibleControl` owns one `Object` and passes the setters' texts to it; `answer` makes the
// system's own accessible object on first need and hands the `Object` out. From then on the client
// calls the `Object` directly: name, description, shortcut and role come from the stored values,
// the rest goes to the system's object. The two classes share the `Object` through its reference
// count, so it can outlive its owner; the owner's destructor cuts it off from the window first.
BSTR copyOf(const std::wstring& text)
{
    return text.empty() ? nullptr : System::allocString(text.data(), static_cast<UINT>(text.size()));
}

// The type tag is checked before `lVal` is read, as a VARIANT of another type holds something else
// there.
bool self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

} // namespace

// Reference counted, as COM wants: a screen reader may hold it after the
// window has gone, and then it answers that the window is gone.
class AccessibleControl::Object final : public IAccessible {
public:
    Object(HWND control, long role)
        : control_(control)
        , role_(role)
    {
    }

    // The system's object is made when a screen reader first asks, not with
    // the window: most learners' start-up never needs it.
    void attach()
    {
        // Made at most once while attached. After `detach` the null `control_` keeps a late call
        // from making a new one for a window that is gone.
        if (!standard_ && control_)
            System::createStdAccessibleObject(
                control_, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard_));
    }

    void detach()
    {
        // May run twice, from the owner's destructor and again from the last `Release`: the null
        // pointer set here makes the second run do nothing.
        if (standard_)
            standard_->Release();
        standard_ = nullptr;
        control_ = nullptr;
    }

    // Read afresh at each request, so a text set later, such as a new description of the canvas,
    // is what the next question gets.
    std::wstring name, description, shortcut;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        // One pointer serves all three, because IAccessible derives from IDispatch and that from
        // IUnknown.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *out = static_cast<IAccessible*>(this);
            // The caller gets a reference of its own, which it must release.
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because `references_` is gone after `delete this`.
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            detach();
            delete this;
        }
        return left;
    }

    // IDispatch: screen readers call the interface's methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        // Zero says that there is no type information, in line with the E_NOTIMPL of the methods
        // below.
        if (count)
            *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // IAccessible: the table's words for the control itself, the system's
    // answers for everything else.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override
    {
        return self(child) ? words(name, out) : forward(&IAccessible::get_accName, child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override
    {
        return self(child) ? words(description, out) : forward(&IAccessible::get_accDescription, child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override
    {
        return self(child) ? words(shortcut, out) : forward(&IAccessible::get_accKeyboardShortcut, child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override
    {
        // A role of 0 means that none was given, so the system's object decides; it also answers
        // for child elements.
        if (!self(child) || role_ == 0)
            return forward(&IAccessible::get_accRole, child, out);
        if (!out)
            return E_POINTER;
        out->vt = VT_I4;
        out->lVal = role_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override
    {
        return standard_ ? standard_->get_accParent(out) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* out) override
    {
        return standard_ ? standard_->get_accChildCount(out) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override
    {
        return standard_ ? standard_->get_accChild(child, out) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override
    {
        return forward(&IAccessible::get_accValue, child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override
    {
        return forward(&IAccessible::get_accState, child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override
    {
        return forward(&IAccessible::get_accHelp, child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return standard_ ? standard_->get_accHelpTopic(file, child, topic) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override
    {
        return standard_ ? standard_->get_accFocus(out) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override
    {
        return standard_ ? standard_->get_accSelection(out) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override
    {
        return forward(&IAccessible::get_accDefaultAction, child, out);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return standard_ ? standard_->accSelect(flags, child) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT child) override
    {
        return standard_ ? standard_->accLocation(x, y, w, h, child) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* out) override
    {
        return standard_ ? standard_->accNavigate(direction, start, out) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override
    {
        return standard_ ? standard_->accHitTest(x, y, out) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return standard_ ? standard_->accDoDefaultAction(child) : RPC_E_DISCONNECTED;
    }
    // A client cannot rename the control: the name changes through `setName`.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return standard_ ? standard_->put_accValue(child, value) : RPC_E_DISCONNECTED;
    }

private:
    // Private, so that the object ends only through `Release` and cannot be deleted or put on the
    // stack from outside.
    ~Object() = default;

    HRESULT words(const std::wstring& text, BSTR* out) const
    {
        if (!out)
            return E_POINTER;
        // The texts themselves outlive the window, but without the system's object the control
        // counts as disconnected.
        if (!standard_)
            return RPC_E_DISCONNECTED;
        *out = copyOf(text);
        // An empty text gives a null string with S_FALSE, COM's way to say that there is nothing
        // to tell without failing.
        return text.empty() ? S_FALSE : S_OK;
    }

    // Serves the getters that take a child and one out pointer; `Out` is BSTR for `get_accValue`
    // and VARIANT for `get_accState`. The methods are virtual, so `&IAccessible::get_accName`
    // called on `standard_` runs the system's version, not the override here. Methods of another
    // shape make the same null check themselves.
    template <typename Out>
    HRESULT forward(HRESULT (STDMETHODCALLTYPE IAccessible::*method)(VARIANT, Out*), VARIANT child, Out* out)
    {
        return standard_ ? (standard_->*method)(child, out) : RPC_E_DISCONNECTED;
    }

    // An owned reference, null before `attach` and after `detach`.
    IAccessible* standard_ = nullptr;
    HWND control_;
    long role_;
    // Starts at 1 for the owning AccessibleControl. With one client holding on, the count is 2;
    // the owner's destructor takes it to 1, and the client's `Release` to 0, which deletes the
    // object.
    LONG references_ = 1;
};

AccessibleControl::AccessibleControl(HWND control, long role)
    : object_(new Object(control, role))
{
}

AccessibleControl::~AccessibleControl()
{
    // Detached before the release: a client's reference may keep the object alive, and it must no
    // longer reach the window's object.
    object_->detach();
    object_->Release();
}

void AccessibleControl::setName(std::wstring name) { object_->name = std::move(name); }
void AccessibleControl::setDescription(std::wstring description) { object_->description = std::move(description); }
void AccessibleControl::setShortcut(std::wstring shortcut) { object_->shortcut = std::move(shortcut); }
// The reference points into the object: it is good until the next `setName` or the end of this
// AccessibleControl.
const std::wstring& AccessibleControl::name() const noexcept { return object_->name; }
const std::wstring& AccessibleControl::description() const noexcept { return object_->description; }

LRESULT AccessibleControl::answer(WPARAM wParam, LPARAM lParam)
{
    // Compared as a 32-bit long: OBJID_CLIENT is -4, and a 64-bit lParam may carry it as
    // 0xFFFFFFFC without the sign, which the cast turns back into -4.
    if (static_cast<long>(lParam) != OBJID_CLIENT)
        return -1;
    // Must come before the object is handed out, as its methods answer RPC_E_DISCONNECTED while
    // `standard_` is null.
    object_->attach();
    return System::lresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(object_));
}

} // namespace Tetrafor

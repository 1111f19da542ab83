/*
 * Answers Active Accessibility's question for a box's state. GetPropValue takes up the state
 * property of a window that still exists, State joins the stored check mark with what the window
 * reports at that moment, and ScreenBoxAccessibleState turns the result into flag bits. The object
 * deletes itself when Release drops the last reference.
 */
#include "setup/box_state_server.h"

#include <commctrl.h>  // BST_HOT

#include "setup/screen_box_state.h"

// State returns these bits to the system unconverted, so each constant has to equal the platform's
// own.
static_assert(accessible_state::Unavailable == STATE_SYSTEM_UNAVAILABLE);
static_assert(accessible_state::Focused == STATE_SYSTEM_FOCUSED);
static_assert(accessible_state::Pressed == STATE_SYSTEM_PRESSED);
static_assert(accessible_state::Checked == STATE_SYSTEM_CHECKED);
static_assert(accessible_state::HotTracked == STATE_SYSTEM_HOTTRACKED);
static_assert(accessible_state::Invisible == STATE_SYSTEM_INVISIBLE);
static_assert(accessible_state::Focusable == STATE_SYSTEM_FOCUSABLE);

namespace {

// The focus of the box's own thread: a screen reader's question may come in
// on another thread, whose GetFocus knows nothing of the dialog.
bool HasFocus(HWND window) {
    GUITHREADINFO thread{};
    // GetGUIThreadInfo fails unless the size is filled in.
    thread.cbSize = sizeof thread;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) && thread.hwndFocus == window;
}

}  // namespace

HRESULT STDMETHODCALLTYPE TBoxStateServer::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, IID_IAccPropServer)) {
        *object = static_cast<IAccPropServer*>(this);
        // The pointer handed out carries its own reference, which the receiver releases.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE TBoxStateServer::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG STDMETHODCALLTYPE TBoxStateServer::Release() {
    // Kept in a local, because the member is gone once the object has deleted itself.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT STDMETHODCALLTYPE TBoxStateServer::GetPropValue(const BYTE*, DWORD, MSAAPROPID property, VARIANT* value,
                                                        BOOL* hasProperty) {
    if (!value || !hasProperty) return E_POINTER;
    *value = VARIANT{};  // VT_EMPTY
    *hasProperty = FALSE;
    // Success with hasProperty still FALSE means no answer from here, so the system falls back on
    // its own. That covers other properties and a box already destroyed.
    if (!IsEqualGUID(property, PROPID_ACC_STATE) || !IsWindow(box_)) return S_OK;
    value->vt = VT_I4;
    value->lVal = State();
    *hasProperty = TRUE;
    return S_OK;
}

LONG TBoxStateServer::State() const {
    // One message gives both pushed and hot. Sent from another thread, it waits until the box's
    // own thread answers.
    const auto button = static_cast<UINT>(SendMessageA(box_, BM_GETSTATE, 0, 0));
    ScreenBoxCondition box;
    box.Checked = checked_;
    box.Focused = HasFocus(box_);
    box.Hot = (button & BST_HOT) != 0;
    box.Pressed = (button & BST_PUSHED) != 0;
    box.Enabled = IsWindowEnabled(box_) != FALSE;
    box.Visible = IsWindowVisible(box_) != FALSE;
    return static_cast<LONG>(ScreenBoxAccessibleState(box));
}

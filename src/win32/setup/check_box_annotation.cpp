#include "setup/check_box_annotation.h"

#include <initguid.h>  // the property and interface identifiers, defined here
#include <oleacc.h>

namespace {

// The class of the annotation service (oleacc.dll), given here so that no
// import library's data reference is needed.
constexpr CLSID AnnotationServiceClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};

VARIANT IntegerVariant(LONG value) {
    VARIANT variant{};
    variant.vt = VT_I4;
    variant.lVal = value;
    return variant;
}

// The state annotation replaces the whole state, so it keeps what every
// enabled box is: focusable. Focus itself reaches screen readers through
// the focus event, which the system raises.
LONG BoxState(bool checked) { return STATE_SYSTEM_FOCUSABLE | (checked ? STATE_SYSTEM_CHECKED : 0); }

}  // namespace

TCheckBoxAnnotation::TCheckBoxAnnotation() {
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (!comStarted_) return;
    void* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(AnnotationServiceClass, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   &services)))
        services_ = static_cast<IAccPropServices*>(services);
}

TCheckBoxAnnotation::~TCheckBoxAnnotation() {
    if (services_) services_->Release();
    if (comStarted_) CoUninitialize();
}

void TCheckBoxAnnotation::Describe(HWND box, bool checked) {
    if (!services_) return;
    services_->SetHwndProp(box, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE,
                           IntegerVariant(ROLE_SYSTEM_CHECKBUTTON));
    SetState(box, checked);
}

void TCheckBoxAnnotation::StateChanged(HWND box, bool checked) {
    SetState(box, checked);
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, box, OBJID_CLIENT, CHILDID_SELF);
}

void TCheckBoxAnnotation::Forget(HWND box) {
    if (!services_) return;
    const MSAAPROPID properties[] = {PROPID_ACC_ROLE, PROPID_ACC_STATE};
    services_->ClearHwndProps(box, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties, 2);
}

void TCheckBoxAnnotation::SetState(HWND box, bool checked) {
    if (!services_) return;
    services_->SetHwndProp(box, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_STATE,
                           IntegerVariant(BoxState(checked)));
}

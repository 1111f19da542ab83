#include "setup/check_box_annotation.h"

#include <initguid.h>  // the property and interface identifiers, defined here
#include <oleacc.h>

#include "setup/box_state_server.h"

namespace {

// The class of the annotation service (oleacc.dll), given here so that no
// import library's data reference is needed.
constexpr CLSID AnnotationServiceClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};

const auto ClientObject = static_cast<DWORD>(OBJID_CLIENT);

VARIANT IntegerVariant(LONG value) {
    VARIANT variant{};
    variant.vt = VT_I4;
    variant.lVal = value;
    return variant;
}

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
    for (auto& [box, server] : servers_) server->Release();
    if (services_) services_->Release();
    if (comStarted_) CoUninitialize();
}

// The role is fixed, so it is annotated as a value. The state is served: a
// value would replace the whole state, and the box would never report
// focus, pressed or hot.
void TCheckBoxAnnotation::Describe(HWND box, bool checked) {
    if (!services_) return;
    services_->SetHwndProp(box, ClientObject, CHILDID_SELF, PROPID_ACC_ROLE, IntegerVariant(ROLE_SYSTEM_CHECKBUTTON));
    auto* server = new TBoxStateServer(box);
    server->SetChecked(checked);
    const MSAAPROPID served[] = {PROPID_ACC_STATE};
    if (FAILED(services_->SetHwndPropServer(box, ClientObject, CHILDID_SELF, served, 1, server, ANNO_THIS))) {
        server->Release();
        return;
    }
    servers_[box] = server;
}

void TCheckBoxAnnotation::StateChanged(HWND box, bool checked) {
    const auto found = servers_.find(box);
    if (found != servers_.end()) found->second->SetChecked(checked);
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, box, OBJID_CLIENT, CHILDID_SELF);
}

void TCheckBoxAnnotation::Forget(HWND box) {
    if (!services_) return;
    const MSAAPROPID properties[] = {PROPID_ACC_ROLE, PROPID_ACC_STATE};
    services_->ClearHwndProps(box, ClientObject, CHILDID_SELF, properties, 2);
    const auto found = servers_.find(box);
    if (found == servers_.end()) return;
    found->second->Release();
    servers_.erase(found);
}

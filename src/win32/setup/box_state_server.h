#pragma once
#include <windows.h>
#include <oleacc.h>

// Serves one screen box's accessible state to Active Accessibility's
// annotation (a property server for PROPID_ACC_STATE): the check mark it is
// told, the rest read from the box's window at the moment a screen reader
// asks, so that focus, pressed and hot stay what the platform says.
// Reference-counted as COM wants; it starts with one reference, its maker's.
class TBoxStateServer final : public IAccPropServer {
public:
    explicit TBoxStateServer(HWND box) : box_(box) {}
    TBoxStateServer(const TBoxStateServer&) = delete;
    TBoxStateServer& operator=(const TBoxStateServer&) = delete;

    void SetChecked(bool checked) { checked_ = checked; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetPropValue(const BYTE* identity, DWORD identityLength, MSAAPROPID property,
                                           VARIANT* value, BOOL* hasProperty) override;

private:
    ~TBoxStateServer() = default;
    LONG State() const;

    LONG references_ = 1;
    HWND box_;
    bool checked_ = false;
};

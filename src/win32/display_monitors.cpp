/*
 * Gathers the monitor rectangles through a callback that appends to the caller's vector.
 */
#include "display_monitors.h"

#include <windows.h>

namespace {

BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT area, LPARAM list) {
    reinterpret_cast<std::vector<Rect>*>(list)->push_back(Rect{area->left, area->top, area->right, area->bottom});
    // TRUE continues the enumeration; FALSE would end it here.
    return TRUE;
}

}  // namespace

std::vector<Rect> DisplayMonitors() {
    std::vector<Rect> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

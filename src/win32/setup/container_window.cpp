/*
 * Implements the windows that hold other controls: page, panel and scroll box. Their procedures
 * form a chain: the panel and the scroll box handle their own painting and scrolling and leave the
 * rest to PageProc, which forwards control notifications to the top-level window and gives what
 * remains to Windows. The scroll position is kept in the scroll bar itself, so FitScrollRange has
 * to set the range and page before ScrollBoxTo can clamp to them.
 */
#include "setup/container_window.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

constexpr const char* PageClass = "OrvaneKestrunePage";
constexpr const char* ScrollBoxClass = "OrvaneKestruneScrollBox";
constexpr const char* PanelClass = "OrvaneKestrunePanel";

void OnVerticalScroll(HWND box, WORD request) {
    RECT client;
    GetClientRect(box, &client);
    const int page = client.bottom;
    // A twelfth of the visible height, at least one pixel: a box 240 pixels high moves 20 for a
    // line and 240 for a page.
    const int line = std::max(1, page / 12);
    const int position = ScrollBoxPosition(box);
    // The thumb's position is fetched here because the scroll message carries just 16 bits of it.
    SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    GetScrollInfo(box, SB_VERT, &info);
    switch (request) {
    case SB_LINEUP: ScrollBoxTo(box, position - line); break;
    case SB_LINEDOWN: ScrollBoxTo(box, position + line); break;
    case SB_PAGEUP: ScrollBoxTo(box, position - page); break;
    case SB_PAGEDOWN: ScrollBoxTo(box, position + page); break;
    case SB_TOP: ScrollBoxTo(box, 0); break;
    // Any value past the end will do, as ScrollBoxTo clamps it. Half of INT_MAX leaves room for
    // arithmetic.
    case SB_BOTTOM: ScrollBoxTo(box, INT_MAX / 2); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: ScrollBoxTo(box, info.nTrackPos); break;
    default: break;
    }
}

// A control that takes the focus scrolls into sight.
void ScrollIntoView(HWND box, HWND control) {
    RECT client, rect;
    GetClientRect(box, &client);
    GetWindowRect(control, &rect);
    // From screen to client coordinates, where a control scrolled out above has a negative top.
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&rect), 2);
    const int position = ScrollBoxPosition(box);
    // The least movement that shows the control. With the box 200 high and scrolled to 50, a
    // control ending at 215 moves it to 65. The top is tested first, so a control cut off at both
    // ends is aligned by its top.
    if (rect.top < 0)
        ScrollBoxTo(box, position + rect.top);
    else if (rect.bottom > client.bottom)
        ScrollBoxTo(box, position + rect.bottom - client.bottom);
}

void PaintColor(HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrA(window, GWLP_USERDATA)));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
}

void PaintRaisedBorder(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
    EndPaint(window, &paint);
}

// Notifications of the controls inside go to the form, where the handlers are.
bool PassOnToForm(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
        // Sent straight to the top-level window, however deeply the containers are nested, and its
        // answer is returned to the control.
        result = SendMessageA(GetAncestor(window, GA_ROOT), message, wParam, lParam);
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (PassOnToForm(window, message, wParam, lParam, result)) return result;
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PaintRaisedBorder(window);
        return 0;
    }
    return PageProc(window, message, wParam, lParam);
}

LRESULT CALLBACK ScrollBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // Breaks instead of returning, so that the form still gets the notification through
        // PageProc. A button sends BN_SETFOCUS only if it has the BS_NOTIFY style.
        if (HIWORD(wParam) == BN_SETFOCUS) ScrollIntoView(window, reinterpret_cast<HWND>(lParam));
        break;
    case WM_VSCROLL:
        OnVerticalScroll(window, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        // One line for each wheel message, whatever the size of its delta; a positive delta
        // scrolls up.
        OnVerticalScroll(window, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
        return 0;
    case WM_ERASEBKGND:
        PaintColor(window, reinterpret_cast<HDC>(wParam));
        // Nonzero tells Windows the background is done, so it does not paint the class brush over
        // the colour.
        return 1;
    default:
        break;
    }
    return PageProc(window, message, wParam, lParam);
}

bool RegisterContainerClasses() {
    WNDCLASSA windowClass{};
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour index plus one is accepted in place of a brush handle.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    const std::pair<const char*, WNDPROC> classes[] = {
        {PageClass, PageProc}, {PanelClass, PanelProc}, {ScrollBoxClass, ScrollBoxProc}};
    for (const auto& [name, procedure] : classes) {
        windowClass.lpszClassName = name;
        windowClass.lpfnWndProc = procedure;
        RegisterClassA(&windowClass);
    }
    return true;
}

}  // namespace

HWND CreateContainer(ContainerKind kind, HWND parent, const RECT& bounds, int id, TColor color) {
    // A static initialiser runs once, on the first call, so the classes exist before the first
    // window of theirs is created.
    static const bool registered = RegisterContainerClasses();
    (void)registered;
    const char* className = kind == ContainerKind::Page ? PageClass
                            : kind == ContainerKind::Panel ? PanelClass
                                                           : ScrollBoxClass;
    DWORD exStyle = WS_EX_CONTROLPARENT;
    if (kind == ContainerKind::ScrollBox) exStyle |= WS_EX_CLIENTEDGE;
    HWND window = CreateWindowExA(exStyle, className, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, bounds.left,
                                  bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                                  nullptr);
    // Kept with the window itself, where PaintColor reads it when the scroll box is erased.
    SetWindowLongPtrA(window, GWLP_USERDATA, static_cast<LONG_PTR>(color));
    return window;
}

int ScrollBoxPosition(HWND scrollBox) {
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(scrollBox, SB_VERT, &info);
    return info.nPos;
}

void ScrollBoxTo(HWND scrollBox, int position) {
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    GetScrollInfo(scrollBox, SB_VERT, &info);
    // The range's end is inclusive, hence the one added: content 500 high gives nMax 499, and with
    // a page of 200 the last position is 499 - 200 + 1 = 300.
    const int last = std::max(0, info.nMax - static_cast<int>(info.nPage) + 1);
    position = std::clamp(position, 0, last);
    const int old = ScrollBoxPosition(scrollBox);
    if (position == old) return;
    SetScrollPos(scrollBox, SB_VERT, position, TRUE);
    // Scrolling down makes the offset negative, which moves the contents up. The flags move the
    // child windows too and have the uncovered strip erased and repainted.
    ScrollWindowEx(scrollBox, 0, old - position, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void FitScrollRange(HWND scrollBox) {
    const int position = ScrollBoxPosition(scrollBox);
    int contentBottom = 0;
    for (HWND child = GetWindow(scrollBox, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect;
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, scrollBox, reinterpret_cast<POINT*>(&rect), 2);
        // Child positions are measured as scrolled, so the scroll position is added back: a bottom
        // edge seen at 170 with the box scrolled by 30 lies at 200 in the content.
        contentBottom = std::max(contentBottom, static_cast<int>(rect.bottom) + position);
    }
    RECT client;
    GetClientRect(scrollBox, &client);
    // The page is the visible height, so Windows hides the bar when the content fits. The position
    // is not among the flags.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, contentBottom - 1, static_cast<UINT>(client.bottom), 0, 0};
    SetScrollInfo(scrollBox, SB_VERT, &info, TRUE);
}

#pragma once
#include <wayland-client.h>

#include <cstdint>
#include <functional>

// One seat's keyboard, pointer and touch over the saver's surfaces: the
// cursor is hidden on every surface it enters, and any key, any button, a
// touch or a pointer move away from where the pointer first stood ends the
// saver. So does the keyboard's going to a surface not the saver's (a lock
// screen): the user must type into that. Positions are
// compared once a pointer frame is complete, so that a compositor's motion
// to where the pointer already is, or a group of motions that comes back to
// where it began, is no move.
class SeatInput {
public:
    SeatInput(wl_display* display, wl_seat* seat, std::uint32_t seatVersion, std::function<void()> end);
    ~SeatInput();
    SeatInput(const SeatInput&) = delete;
    SeatInput& operator=(const SeatInput&) = delete;

private:
    struct Position {
        wl_surface* surface = nullptr;
        wl_fixed_t x = 0, y = 0;
        bool operator!=(const Position& other) const {
            return surface != other.surface || x != other.x || y != other.y;
        }
    };

    static void Capabilities(void* data, wl_seat*, std::uint32_t capabilities);
    static void Enter(void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                      wl_fixed_t y);
    static void Motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y);
    static void Frame(void* data, wl_pointer*);
    static void Button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state);
    static void KeyboardEnter(void* data, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*);
    static void KeyboardLeave(void* data, wl_keyboard*, std::uint32_t, wl_surface*);
    static void LeaveSettled(void* data, wl_callback* callback, std::uint32_t);
    static void TouchDown(void* data, wl_touch*, std::uint32_t, std::uint32_t, wl_surface*, std::int32_t, wl_fixed_t,
                          wl_fixed_t);
    void Release();
    static void Key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state);
    void PointerAt(Position position);
    void Judge();

    wl_display* display_;
    wl_seat* seat_;
    bool released_;  // its devices are let go with release (wl_seat version 3)
    bool framed_;  // the pointer's events come in frames (wl_seat version 5)
    std::function<void()> end_;
    wl_pointer* pointer_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    wl_touch* touch_ = nullptr;
    bool focused_ = false;                 // the keyboard is on one of the saver's surfaces
    wl_callback* leaveSettled_ = nullptr;  // after a leave: did an enter follow?
    wl_surface* pointerSurface_ = nullptr;
    bool placed_ = false;  // the first position is known
    Position first_, now_;
};

#pragma once
#include <wayland-client.h>

#include <cstdint>
#include <functional>

// The seat's keyboard and pointer over the saver's surfaces: the cursor is
// hidden on every surface it enters, and any key, any button or a pointer
// move away from where the pointer first stood ends the saver. Positions are
// compared once a pointer frame is complete, so that a compositor's motion
// to where the pointer already is, or a group of motions that comes back to
// where it began, is no move.
class SeatInput {
public:
    SeatInput(wl_seat* seat, std::uint32_t seatVersion, std::function<void()> end);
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
    static void Key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state);
    void PointerAt(Position position);
    void Judge();

    wl_seat* seat_;
    bool framed_;  // the pointer's events come in frames (wl_seat version 5)
    std::function<void()> end_;
    wl_pointer* pointer_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    wl_surface* pointerSurface_ = nullptr;
    bool placed_ = false;  // the first position is known
    Position first_, now_;
};

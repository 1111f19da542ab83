#include "seat_input.h"

#include <unistd.h>

namespace {

void SeatName(void*, wl_seat*, const char*) {}
void Leave(void*, wl_pointer*, std::uint32_t, wl_surface*) {}
void Axis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
void AxisSource(void*, wl_pointer*, std::uint32_t) {}
void AxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}
void AxisDiscrete(void*, wl_pointer*, std::uint32_t, std::int32_t) {}
void AxisValue120(void*, wl_pointer*, std::uint32_t, std::int32_t) {}

void Keymap(void*, wl_keyboard*, std::uint32_t, std::int32_t descriptor, std::uint32_t) { close(descriptor); }
void KeyboardEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void KeyboardLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void Modifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void RepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

}  // namespace

SeatInput::SeatInput(wl_seat* seat, std::uint32_t seatVersion, std::function<void()> end)
    : seat_(seat), framed_(seatVersion >= WL_POINTER_FRAME_SINCE_VERSION), end_(std::move(end)) {
    static const wl_seat_listener listener = {&SeatInput::Capabilities, SeatName};
    if (seat_) wl_seat_add_listener(seat_, &listener, this);
}

SeatInput::~SeatInput() {
    if (pointer_) wl_pointer_destroy(pointer_);
    if (keyboard_) wl_keyboard_destroy(keyboard_);
}

void SeatInput::Capabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
    auto& self = *static_cast<SeatInput*>(data);
    const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
    if (pointer && !self.pointer_) {
        self.pointer_ = wl_seat_get_pointer(seat);
        static const wl_pointer_listener listener = {&SeatInput::Enter, Leave,      &SeatInput::Motion,
                                                     &SeatInput::Button, Axis,     &SeatInput::Frame,
                                                     AxisSource,         AxisStop, AxisDiscrete,
                                                     AxisValue120};
        wl_pointer_add_listener(self.pointer_, &listener, &self);
    } else if (!pointer && self.pointer_) {
        wl_pointer_destroy(self.pointer_);
        self.pointer_ = nullptr;
    }
    if (keyboard && !self.keyboard_) {
        self.keyboard_ = wl_seat_get_keyboard(seat);
        static const wl_keyboard_listener listener = {Keymap,    KeyboardEnter, KeyboardLeave,
                                                      &SeatInput::Key, Modifiers, RepeatInfo};
        wl_keyboard_add_listener(self.keyboard_, &listener, &self);
    } else if (!keyboard && self.keyboard_) {
        wl_keyboard_destroy(self.keyboard_);
        self.keyboard_ = nullptr;
    }
}

void SeatInput::Enter(void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                      wl_fixed_t y) {
    auto& self = *static_cast<SeatInput*>(data);
    wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
    self.pointerSurface_ = surface;
    self.PointerAt({surface, x, y});
}

void SeatInput::Motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
    auto& self = *static_cast<SeatInput*>(data);
    self.PointerAt({self.pointerSurface_, x, y});
}

void SeatInput::PointerAt(Position position) {
    now_ = position;
    if (!placed_) {
        first_ = position;
        placed_ = true;
    }
    if (!framed_) Judge();
}

void SeatInput::Frame(void* data, wl_pointer*) { static_cast<SeatInput*>(data)->Judge(); }

void SeatInput::Judge() {
    if (placed_ && now_ != first_) end_();
}

void SeatInput::Button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
    if (state == WL_POINTER_BUTTON_STATE_PRESSED) static_cast<SeatInput*>(data)->end_();
}

void SeatInput::Key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
    if (state == WL_KEYBOARD_KEY_STATE_PRESSED) static_cast<SeatInput*>(data)->end_();
}

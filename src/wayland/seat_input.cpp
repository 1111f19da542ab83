/*
 * Turns one Wayland seat's events into calls of end_. The seat's capability events create and drop
 * the devices, and their listeners lead back here with the SeatInput as data. Presses and touches
 * call end_ at once, while pointer positions pass through PointerAt to Judge, and a lost keyboard
 * focus waits for a sync answer. The object must stay at its address while its proxies live, as
 * libwayland holds that address, and nothing here keeps end_ from being called more than once.
 */
#include "seat_input.h"

#include <unistd.h>

namespace {

// The empty handlers fill listener slots whose events do not matter here: libwayland aborts when
// an event arrives for a null slot.
void SeatName(void*, wl_seat*, const char*) {}
void Leave(void*, wl_pointer*, std::uint32_t, wl_surface*) {}
void Axis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
void AxisSource(void*, wl_pointer*, std::uint32_t) {}
void AxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}
void AxisDiscrete(void*, wl_pointer*, std::uint32_t, std::int32_t) {}
void AxisValue120(void*, wl_pointer*, std::uint32_t, std::int32_t) {}

// The descriptor belongs to the client once the event arrives, so it is closed here or it would
// leak with every keymap. The map itself is not needed, since Key looks at the state and not at
// which key it was.
void Keymap(void*, wl_keyboard*, std::uint32_t, std::int32_t descriptor, std::uint32_t) { close(descriptor); }
void Modifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void RepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

void TouchUp(void*, wl_touch*, std::uint32_t, std::uint32_t, std::int32_t) {}
void TouchMotion(void*, wl_touch*, std::uint32_t, std::int32_t, wl_fixed_t, wl_fixed_t) {}
void TouchFrame(void*, wl_touch*) {}
void TouchCancel(void*, wl_touch*) {}
void TouchShape(void*, wl_touch*, std::int32_t, wl_fixed_t, wl_fixed_t) {}
void TouchOrientation(void*, wl_touch*, std::int32_t, wl_fixed_t) {}

// Takes the pointer by reference to null it, so a second call does nothing and Capabilities can
// create the device anew. Release tells the compositor that the device is no longer used; destroy
// frees only the client's proxy, which is all that older seats allow.
template <typename Device>
void LetGo(Device*& device, bool release, void (*releaseIt)(Device*), void (*destroyIt)(Device*)) {
    if (!device) return;
    (release ? releaseIt : destroyIt)(device);
    device = nullptr;
}

}  // namespace

SeatInput::SeatInput(wl_display* display, wl_seat* seat, std::uint32_t seatVersion, std::function<void()> end)
    : display_(display),
      seat_(seat),
      released_(seatVersion >= WL_POINTER_RELEASE_SINCE_VERSION),
      framed_(seatVersion >= WL_POINTER_FRAME_SINCE_VERSION),
      end_(std::move(end)) {
    // Static because libwayland keeps the listener's address and does not copy the table.
    static const wl_seat_listener listener = {&SeatInput::Capabilities, SeatName};
    if (seat_) wl_seat_add_listener(seat_, &listener, this);
}

SeatInput::~SeatInput() {
    // An answer still on its way would otherwise be delivered to a SeatInput that is gone.
    if (leaveSettled_) wl_callback_destroy(leaveSettled_);
    Release();
    if (seat_) {
        if (released_) wl_seat_release(seat_);
        else wl_seat_destroy(seat_);
    }
}

void SeatInput::Release() {
    LetGo(pointer_, released_, wl_pointer_release, wl_pointer_destroy);
    LetGo(keyboard_, released_, wl_keyboard_release, wl_keyboard_destroy);
    LetGo(touch_, released_, wl_touch_release, wl_touch_destroy);
}

// The event gives the whole set of capabilities and not a change, so it is compared with the
// devices held. With pointer 1 and keyboard 2, a value of 3 creates both; a following 1 keeps the
// pointer and lets the keyboard go.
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
    } else if (!pointer) {
        LetGo(self.pointer_, self.released_, wl_pointer_release, wl_pointer_destroy);
    }
    if (keyboard && !self.keyboard_) {
        self.keyboard_ = wl_seat_get_keyboard(seat);
        static const wl_keyboard_listener listener = {
            Keymap, &SeatInput::KeyboardEnter, &SeatInput::KeyboardLeave, &SeatInput::Key, Modifiers, RepeatInfo};
        wl_keyboard_add_listener(self.keyboard_, &listener, &self);
    } else if (!keyboard) {
        LetGo(self.keyboard_, self.released_, wl_keyboard_release, wl_keyboard_destroy);
        // No leave event comes for a keyboard that was let go, so the focus is cleared by hand.
        self.focused_ = false;
    }
    const bool touch = capabilities & WL_SEAT_CAPABILITY_TOUCH;
    if (touch && !self.touch_) {
        self.touch_ = wl_seat_get_touch(seat);
        static const wl_touch_listener listener = {&SeatInput::TouchDown, TouchUp,     TouchMotion,     TouchFrame,
                                                   TouchCancel,           TouchShape, TouchOrientation};
        wl_touch_add_listener(self.touch_, &listener, &self);
    } else if (!touch) {
        LetGo(self.touch_, self.released_, wl_touch_release, wl_touch_destroy);
    }
}

void SeatInput::Enter(void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                      wl_fixed_t y) {
    auto& self = *static_cast<SeatInput*>(data);
    // The compositor heeds this request only with the serial of the latest enter, so it is made
    // anew at every one.
    wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
    // Motion events do not name their surface; Motion takes it from here.
    self.pointerSurface_ = surface;
    self.PointerAt({surface, x, y});
}

void SeatInput::Motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
    auto& self = *static_cast<SeatInput*>(data);
    self.PointerAt({self.pointerSurface_, x, y});
}

void SeatInput::PointerAt(Position position) {
    now_ = position;
    // The first position is set once and not moved along, so slow drift adds up against it instead
    // of being forgiven step by step.
    if (!placed_) {
        first_ = position;
        placed_ = true;
    }
    // Without frame events nothing else would call Judge, so each position is judged as it comes.
    if (!framed_) Judge();
}

void SeatInput::Frame(void* data, wl_pointer*) { static_cast<SeatInput*>(data)->Judge(); }

void SeatInput::Judge() {
    // There is no tolerance: wl_fixed_t counts in 1/256 pixel, so going from x = 25600 (100.0) to
    // 25601 is a move, and so are equal coordinates on another surface. A frame may come before
    // any position is known, hence placed_.
    if (placed_ && now_ != first_) end_();
}

void SeatInput::Button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
    if (state == WL_POINTER_BUTTON_STATE_PRESSED) static_cast<SeatInput*>(data)->end_();
}

void SeatInput::Key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
    // Releases do not count, so letting go of a key that was already down when the saver started
    // does not end it.
    if (state == WL_KEYBOARD_KEY_STATE_PRESSED) static_cast<SeatInput*>(data)->end_();
}

void SeatInput::TouchDown(void* data, wl_touch*, std::uint32_t, std::uint32_t, wl_surface*, std::int32_t, wl_fixed_t,
                          wl_fixed_t) {
    static_cast<SeatInput*>(data)->end_();
}

void SeatInput::KeyboardEnter(void* data, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {
    static_cast<SeatInput*>(data)->focused_ = true;
}

// The keyboard may only be moving to another of the saver's surfaces: what
// the compositor sends up to the answer of a sync tells.
void SeatInput::KeyboardLeave(void* data, wl_keyboard*, std::uint32_t, wl_surface*) {
    auto& self = *static_cast<SeatInput*>(data);
    self.focused_ = false;
    // One sync at a time: a further leave shares the answer already awaited, which looks at
    // focused_ as it stands by then.
    if (self.leaveSettled_) return;
    self.leaveSettled_ = wl_display_sync(self.display_);
    static const wl_callback_listener listener = {&SeatInput::LeaveSettled};
    wl_callback_add_listener(self.leaveSettled_, &listener, &self);
}

void SeatInput::LeaveSettled(void* data, wl_callback* callback, std::uint32_t) {
    auto& self = *static_cast<SeatInput*>(data);
    wl_callback_destroy(callback);
    // Cleared before end_ runs, so that the destructor does not destroy the callback twice and a
    // later leave can ask again.
    self.leaveSettled_ = nullptr;
    // An enter that followed the leave has set focused_ again. A keyboard that was removed also
    // leaves it false, but that is no change of focus, hence the test of keyboard_.
    if (!self.focused_ && self.keyboard_) self.end_();
}

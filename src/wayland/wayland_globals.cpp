/*
 * Binds the globals that the registry announces and turns output events into callbacks. Nothing is
 * bound in the constructor: the pointers stay null until the caller dispatches events, and remain
 * so for a global that is absent or too old. An output is added on its announcement, gathers its
 * scale and name from later events, and is reported when its "done" arrives. Listeners hold the
 * addresses of this object and of each Output, so neither may move.
 */
#include "wayland_globals.h"

#include <algorithm>
#include <cstring>

namespace {

// wl_output's events up to version 4, of which the saver needs the scale,
// the name and the end of each description.
void OutputGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                    const char*, const char*, std::int32_t) {}
void OutputMode(void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {}
void OutputScale(void* data, wl_output*, std::int32_t factor) {
    // Keeps the scale at 1 or more, whatever the compositor sends.
    static_cast<Output*>(data)->scale = std::max(1, static_cast<int>(factor));
}
void OutputName(void* data, wl_output*, const char* name) { static_cast<Output*>(data)->name = name; }
void OutputDescription(void*, wl_output*, const char*) {}

void XdgLogicalPosition(void*, zxdg_output_v1*, std::int32_t, std::int32_t) {}
void XdgLogicalSize(void*, zxdg_output_v1*, std::int32_t, std::int32_t) {}
void XdgDone(void*, zxdg_output_v1*) {}
void XdgName(void* data, zxdg_output_v1*, const char* name) {
    Output& output = *static_cast<Output*>(data);
    // A name already known is kept, so xdg-output only fills a gap.
    if (output.name.empty()) output.name = name;
}
void XdgDescription(void*, zxdg_output_v1*, const char*) {}
const zxdg_output_v1_listener XdgOutputListener = {XdgLogicalPosition, XdgLogicalSize, XdgDone, XdgName,
                                                    XdgDescription};

}  // namespace

WaylandGlobals::WaylandGlobals(wl_display* display) : registry_(wl_display_get_registry(display)) {
    static const wl_registry_listener listener = {&WaylandGlobals::Global, &WaylandGlobals::GlobalRemove};
    wl_registry_add_listener(registry_, &listener, this);
}

WaylandGlobals::~WaylandGlobals() {
    // Objects made from a global go before it: each xdg-output before its wl_output, and all of
    // them before their manager. Seats handed to seatAdded are not in the list and so are not
    // destroyed here.
    for (auto& output : outputs) {
        if (output->xdgOutput) zxdg_output_v1_destroy(output->xdgOutput);
        wl_output_destroy(output->output);
    }
    if (xdgOutputs) zxdg_output_manager_v1_destroy(xdgOutputs);
    for (const Seat& seat : seats) wl_seat_destroy(seat.seat);
    if (layerShell) zwlr_layer_shell_v1_destroy(layerShell);
    if (shm) wl_shm_destroy(shm);
    if (compositor) wl_compositor_destroy(compositor);
    wl_registry_destroy(registry_);
}

void WaylandGlobals::Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                            std::uint32_t version) {
    auto& self = *static_cast<WaylandGlobals*>(data);
    // Binding above the announced version is a protocol error, and binding above the highest one
    // handled here could bring events for which the listeners have no slot. A compositor offering
    // 9 where 4 is the highest gets 4.
    auto bind = [&](const wl_interface* type, std::uint32_t highest) {
        return wl_registry_bind(registry, name, type, std::min(version, highest));
    };
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        // Version 4 has damage_buffer.
        if (version >= 4) self.compositor = static_cast<wl_compositor*>(bind(&wl_compositor_interface, 4));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        self.shm = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
    } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
        self.layerShell = static_cast<zwlr_layer_shell_v1*>(bind(&zwlr_layer_shell_v1_interface, 3));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0) {
        // Version 5 frames the pointer's events.
        const Seat seat{static_cast<wl_seat*>(bind(&wl_seat_interface, 5)), std::min(version, 5u)};
        // Until seatAdded is set, seats gather in the list for the caller to go through;
        // afterwards they go to the callback alone. The version passed on is the bound one, so
        // that its user can tell which events and requests exist.
        if (self.seatAdded) self.seatAdded(seat);
        else self.seats.push_back(seat);
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0 && version >= 2) {
        self.xdgOutputs = static_cast<zxdg_output_manager_v1*>(bind(&zxdg_output_manager_v1_interface, 3));
        // Catches up on outputs announced before the manager.
        for (auto& output : self.outputs) self.DescribeWithXdgOutput(*output);
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 2) {
        // Version 1 has neither scale nor "done", and without "done" an output would never be
        // reported as ready.
        self.AddOutput(name, version);
    }
}

void WaylandGlobals::AddOutput(std::uint32_t name, std::uint32_t version) {
    auto output = std::make_unique<Output>();
    output->owner = this;
    output->globalName = name;
    output->output = static_cast<wl_output*>(
        wl_registry_bind(registry_, name, &wl_output_interface, std::min(version, 4u)));
    static const wl_output_listener listener = {OutputGeometry, OutputMode,  &WaylandGlobals::OutputDone,
                                                OutputScale,    OutputName, OutputDescription};
    // The Output lives on the heap, so the address given to the listener holds when the vector
    // grows.
    wl_output_add_listener(output->output, &listener, output.get());
    DescribeWithXdgOutput(*output);
    outputs.push_back(std::move(output));
}

// Called from both sides, as the manager and the outputs may be announced in either order:
// whichever comes second finds the other. From version 4 on wl_output sends the name itself, and
// an output that has its xdg-output gets no second one.
void WaylandGlobals::DescribeWithXdgOutput(Output& output) {
    if (!xdgOutputs || output.xdgOutput || wl_output_get_version(output.output) >= 4) return;
    output.xdgOutput = zxdg_output_manager_v1_get_xdg_output(xdgOutputs, output.output);
    zxdg_output_v1_add_listener(output.xdgOutput, &XdgOutputListener, &output);
}

void WaylandGlobals::OutputDone(void* data, wl_output*) {
    Output& output = *static_cast<Output*>(data);
    WaylandGlobals& self = *output.owner;
    const bool first = !output.described;
    // Set before the callback and even when none is set, so a caller that installs outputReady
    // late must look through outputs for those already described.
    output.described = true;
    const auto& callback = first ? self.outputReady : self.outputChanged;
    if (callback) callback(output);
}

void WaylandGlobals::GlobalRemove(void* data, wl_registry*, std::uint32_t name) {
    auto& self = *static_cast<WaylandGlobals*>(data);
    const auto gone = std::find_if(self.outputs.begin(), self.outputs.end(),
                                   [name](const auto& output) { return output->globalName == name; });
    // The name may belong to a global other than an output; its removal is ignored.
    if (gone == self.outputs.end()) return;
    // Runs while the output is still whole and in the list, so the callback can let go of what it
    // built on it.
    if (self.outputRemoved) self.outputRemoved(**gone);
    if ((*gone)->xdgOutput) zxdg_output_v1_destroy((*gone)->xdgOutput);
    // The release request exists from version 3; before that only the client's proxy can be freed.
    if (wl_output_get_version((*gone)->output) >= 3) wl_output_release((*gone)->output);
    else wl_output_destroy((*gone)->output);
    self.outputs.erase(gone);
}

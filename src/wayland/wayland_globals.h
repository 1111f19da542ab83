#pragma once
#include <wayland-client.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "layer_shell_protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

class WaylandGlobals;

// One output as the compositor describes it. Its name comes from
// wl_output (version 4) or from xdg-output, whichever the compositor has.
struct Output {
    WaylandGlobals* owner = nullptr;
    wl_output* output = nullptr;
    std::uint32_t globalName = 0;
    std::string name;
    int scale = 1;
    zxdg_output_v1* xdgOutput = nullptr;
    bool described = false;  // its first "done" has come
};

// The compositor's globals that the saver binds, and its outputs as they
// come and go. The callbacks run while events are dispatched.
class WaylandGlobals {
public:
    explicit WaylandGlobals(wl_display* display);
    ~WaylandGlobals();
    WaylandGlobals(const WaylandGlobals&) = delete;
    WaylandGlobals& operator=(const WaylandGlobals&) = delete;

    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    zwlr_layer_shell_v1* layerShell = nullptr;
    // Every seat, in the order announced; their input ends the saver.
    struct Seat {
        wl_seat* seat;
        std::uint32_t version;
    };
    std::vector<Seat> seats;
    zxdg_output_manager_v1* xdgOutputs = nullptr;
    // In the order the compositor announced them.
    std::vector<std::unique_ptr<Output>> outputs;

    std::function<void(Output&)> outputReady;     // described for the first time
    std::function<void(Output&)> outputChanged;   // described again (a new scale)
    std::function<void(Output&)> outputRemoved;   // just before it is destroyed
    std::function<void(const Seat&)> seatAdded;   // a seat announced later; its owner destroys it

private:
    static void Global(void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t version);
    static void GlobalRemove(void* data, wl_registry*, std::uint32_t name);
    void AddOutput(std::uint32_t name, std::uint32_t version);
    void DescribeWithXdgOutput(Output& output);
    static void OutputDone(void* data, wl_output*);

    wl_registry* registry_;
};

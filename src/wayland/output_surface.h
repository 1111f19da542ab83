#pragma once
#include <wayland-client.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "row_span.h"
#include "shm_buffer.h"
#include "wayland_globals.h"

// The saver's cover of one output: a layer-shell surface on the overlay
// layer, anchored to every edge, that no exclusive zone moves and that takes
// the keyboard. Its pixels are the output's (the configured size times the
// output's scale). Drawing goes to a buffer the compositor does not hold:
// the one shown, once the compositor has given it back, else another of a
// pool of three at most. A change goes out at once, with only its rows
// damaged; no frame callback is asked for, so an unchanging picture costs
// no wake-up (the screens change a picture a few times a second at most,
// and a buffer the compositor holds is never drawn on). Each buffer knows
// the number of the picture it holds: a picture that comes back is shown
// again from the buffer that holds it, once the compositor has released it. A drawing that builds on the picture on another
// buffer starts on a copy of what went out, so that pages that build up
// line by line go on. While the compositor holds every other buffer, no
// picture goes out: the drawing goes on on the one it has, and the next
// picture that goes out shows the page as it stands then.
class OutputSurface {
public:
    OutputSurface(WaylandGlobals& globals, Output& output);
    ~OutputSurface();
    OutputSurface(const OutputSurface&) = delete;
    OutputSurface& operator=(const OutputSurface&) = delete;

    Output& Of() const { return output_; }
    wl_surface* Surface() const { return surface_; }
    bool Configured() const { return pixelWidth_ > 0; }
    bool Closed() const { return closed_; }
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    int Scale() const { return scale_; }

    // Where the next drawing goes; null before the first configure or
    // without memory. The target changes after every PresentIfDue. With
    // keepPicture the drawing builds on the picture so far; without, it
    // clears or covers all of it first, so nothing of it is copied.
    cairo_surface_t* DrawingTarget(bool keepPicture);
    // The next drawing may change rows top to bottom (excluded); only they
    // are copied to the next buffer.
    void Touch(int top, int bottom);
    // The drawing buffer all black.
    void Blacken() { back_->Blacken(); }
    // The number of the latest picture (drawn or shown); 0 when unknown.
    std::uint64_t Picture() const;
    // The drawing just made is that picture.
    void SetPicture(std::uint64_t picture) { back_->SetPicture(picture); }
    // The number of another buffer's picture with the same pixels as the
    // drawing, among the candidates; 0 when none.
    std::uint64_t SamePictureAs(const std::set<std::uint64_t>& candidates) const;
    // Makes the picture the latest without drawing, when it is the latest
    // already or a buffer the compositor does not hold has it.
    bool ShowAgain(std::uint64_t picture);
    void Changed() { changed_ = true; }
    // Hands the drawing to the compositor when it changed and the last frame
    // has been shown.
    void PresentIfDue();
    // The buffers that are neither shown nor drawn on, and that the
    // compositor has released, give back their memory (and the pictures
    // they held).
    void GiveBackSpareBuffers();
    // The output's scale changed: the pixels follow.
    void ScaleChanged() { Resize(); }
    // How many buffers it has made, never more than MaxBuffers.
    std::size_t BufferCount() const { return buffers_.size(); }

    static constexpr std::size_t MaxBuffers = 3;

    // Runs when the pixel size changes; the drawing must start again.
    std::function<void()> resized;

private:
    static void Configure(void* data, zwlr_layer_surface_v1*, std::uint32_t serial, std::uint32_t width,
                          std::uint32_t height);
    static void Close(void* data, zwlr_layer_surface_v1*);
    void Resize();
    ShmBuffer* FreeBuffer();
    bool SpareAfterPresent() const;
    void Damage(int top, int bottom);
    void MarkOpaque();

    WaylandGlobals& globals_;
    Output& output_;
    wl_surface* surface_;
    zwlr_layer_surface_v1* layerSurface_;
    int width_ = 0, height_ = 0;  // in the surface's coordinates
    int scale_ = 1;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    bool closed_ = false;
    bool changed_ = false;
    std::vector<std::unique_ptr<ShmBuffer>> buffers_;
    ShmBuffer* back_ = nullptr;   // drawn on, not held by the compositor
    ShmBuffer* front_ = nullptr;  // the last one handed over
    bool backHoldsPicture_ = false;
    bool damageAll_ = false;
    RowSpan damage_;  // rows changed since the last picture went out
};

/*
 * Covers one output with a layer surface and moves its pictures through a small pool of
 * shared-memory buffers. A configure event sets the size and empties the pool; DrawingTarget then
 * picks back_, drawings and Touch gather changed rows, and PresentIfDue commits them and makes
 * back_ the new front_. Touch needs a target from DrawingTarget first, since it uses back_
 * unchecked. The flag changed_ stays set until a commit succeeds in going out, so a picture that
 * has to wait is tried again at the next call.
 */
#include "output_surface.h"

#include <algorithm>

namespace {

constexpr std::uint32_t AllEdges = ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                   ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT;

}  // namespace

OutputSurface::OutputSurface(WaylandGlobals& globals, Output& output)
    : globals_(globals),
      output_(output),
      surface_(wl_compositor_create_surface(globals.compositor)),
      layerSurface_(zwlr_layer_shell_v1_get_layer_surface(globals.layerShell, surface_, output.output,
                                                          ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "screensaver")) {
    static const zwlr_layer_surface_v1_listener listener = {&OutputSurface::Configure, &OutputSurface::Close};
    zwlr_layer_surface_v1_add_listener(layerSurface_, &listener, this);
    zwlr_layer_surface_v1_set_anchor(layerSurface_, AllEdges);
    zwlr_layer_surface_v1_set_exclusive_zone(layerSurface_, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(layerSurface_,
                                                     ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
    // A commit without a buffer: the compositor answers it with the first configure, and no buffer
    // may be attached before that.
    wl_surface_commit(surface_);
}

OutputSurface::~OutputSurface() {
    // The layer surface goes before the wl_surface it gives a role to.
    zwlr_layer_surface_v1_destroy(layerSurface_);
    wl_surface_destroy(surface_);
}

void OutputSurface::Configure(void* data, zwlr_layer_surface_v1* layerSurface, std::uint32_t serial,
                              std::uint32_t width, std::uint32_t height) {
    auto& self = *static_cast<OutputSurface*>(data);
    // The acknowledgement has to come before the commit that answers this configure.
    zwlr_layer_surface_v1_ack_configure(layerSurface, serial);
    self.width_ = static_cast<int>(width);
    self.height_ = static_cast<int>(height);
    self.Resize();
    // Every configure is answered by a commit, even at an unchanged size.
    self.changed_ = true;
}

void OutputSurface::Close(void* data, zwlr_layer_surface_v1*) { static_cast<OutputSurface*>(data)->closed_ = true; }

void OutputSurface::Resize() {
    // Without a usable size the former pixels and buffers stay.
    if (width_ <= 0 || height_ <= 0) return;
    const int scale = output_.scale;
    // 1920 by 1080 at scale 2 gives buffers of 3840 by 2160.
    const int pixelWidth = width_ * scale, pixelHeight = height_ * scale;
    if (scale == scale_ && pixelWidth == pixelWidth_ && pixelHeight == pixelHeight_) return;
    scale_ = scale;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    // Both point into the pool, so they are cleared before its buffers are destroyed.
    back_ = front_ = nullptr;
    buffers_.clear();
    changed_ = true;
    damageAll_ = true;
    if (resized) resized();
}

ShmBuffer* OutputSurface::FreeBuffer() {
    // The front buffer is passed over even when it is free, because its picture is the source for
    // the next copy.
    for (auto& buffer : buffers_)
        if (!buffer->Busy() && buffer.get() != front_) return buffer.get();
    if (buffers_.size() >= MaxBuffers) return nullptr;
    auto buffer = std::make_unique<ShmBuffer>(globals_.shm, pixelWidth_, pixelHeight_);
    // A buffer that failed is dropped here and takes no place in the pool.
    if (!buffer->Valid()) return nullptr;
    buffers_.push_back(std::move(buffer));
    return buffers_.back().get();
}

// Whether, once the drawing buffer has gone out, another will be there to
// draw on: one the compositor does not hold, or room for one more.
bool OutputSurface::SpareAfterPresent() const {
    if (buffers_.size() < MaxBuffers) return true;
    return std::any_of(buffers_.begin(), buffers_.end(),
                       [this](const auto& buffer) { return buffer.get() != back_ && !buffer->Busy(); });
}

// Clipped to the surface: rows -5 to 40 become 0 to 40.
void OutputSurface::Damage(int top, int bottom) { damage_.Add({std::max(top, 0), std::min(bottom, pixelHeight_)}); }

void OutputSurface::Touch(int top, int bottom) {
    back_->Touch(top, bottom);
    Damage(top, bottom);
}

cairo_surface_t* OutputSurface::DrawingTarget(bool keepPicture) {
    if (!Configured() || closed_) return nullptr;
    // Once chosen, back_ stays the target until PresentIfDue clears it, so several drawings can
    // gather on one buffer.
    if (!back_ && front_ && !front_->Busy()) {
        back_ = front_;  // given back: drawn on in place, nothing to copy
        backHoldsPicture_ = true;
    } else if (!back_) {
        back_ = FreeBuffer();
        if (!back_) return nullptr;
        backHoldsPicture_ = false;
    }
    // The copy waits until a drawing builds on the picture; one that covers everything never pays
    // for it.
    if (keepPicture && !backHoldsPicture_ && front_) back_->CopyFrom(*front_);
    if (!keepPicture) {
        // The drawing clears what is shown and what this buffer held.
        if (front_) Damage(front_->TouchedTop(), front_->TouchedBottom());
        Damage(back_->TouchedTop(), back_->TouchedBottom());
    }
    // Keeps a later call from copying the front buffer over what has been drawn since.
    backHoldsPicture_ = true;
    return back_->Surface();
}

std::uint64_t OutputSurface::Picture() const {
    // A drawing in progress counts as the latest, ahead of what is shown.
    const ShmBuffer* latest = back_ ? back_ : front_;
    return latest ? latest->Picture() : 0;
}

std::uint64_t OutputSurface::SamePictureAs(const std::set<std::uint64_t>& candidates) const {
    if (!back_) return 0;
    // The candidates are checked first, so that pixels are compared only for pictures that could
    // match.
    for (const auto& buffer : buffers_)
        if (buffer.get() != back_ && candidates.count(buffer->Picture()) && back_->SamePixels(*buffer))
            return buffer->Picture();
    return 0;
}

bool OutputSurface::ShowAgain(std::uint64_t picture) {
    if (!Configured() || closed_ || picture == 0) return false;
    if (Picture() == picture) return true;
    const auto holder = std::find_if(buffers_.begin(), buffers_.end(), [picture](const auto& buffer) {
        return buffer->Picture() == picture && !buffer->Busy();
    });
    // A picture whose buffer the compositor still holds counts as not found, and the caller has to
    // draw it.
    if (holder == buffers_.end()) return false;
    // What is shown and what will be differ in their touched rows at most.
    if (front_) Damage(front_->TouchedTop(), front_->TouchedBottom());
    Damage((*holder)->TouchedTop(), (*holder)->TouchedBottom());
    // If another buffer was being drawn on, it returns to the pool without having been shown.
    back_ = holder->get();
    backHoldsPicture_ = true;
    changed_ = true;
    return true;
}

void OutputSurface::GiveBackSpareBuffers() {
    for (auto& buffer : buffers_)
        if (buffer.get() != front_ && buffer.get() != back_ && !buffer->Busy()) buffer->GiveBack();
}

void OutputSurface::MarkOpaque() {
    wl_region* region = wl_compositor_create_region(globals_.compositor);
    // The region is in surface coordinates, hence width_ and not pixelWidth_; the compositor
    // copies it, so it can be destroyed at once.
    wl_region_add(region, 0, 0, width_, height_);
    wl_surface_set_opaque_region(surface_, region);
    wl_region_destroy(region);
}

void OutputSurface::PresentIfDue() {
    // DrawingTarget(true) supplies a buffer even when nothing was drawn, so a configure at an
    // unchanged size still gets its commit. It runs before SpareAfterPresent, which leaves back_
    // out of its search.
    if (!changed_ || closed_ || !DrawingTarget(true) || !SpareAfterPresent()) return;
    back_->Trim();
    wl_surface_set_buffer_scale(surface_, scale_);
    wl_surface_attach(surface_, back_->Buffer(), 0, 0);
    // After a change of size the whole buffer is new to the compositor, whatever rows were
    // gathered.
    if (damageAll_) {
        MarkOpaque();
        wl_surface_damage_buffer(surface_, 0, 0, pixelWidth_, pixelHeight_);
    } else if (!damage_.Empty()) {
        // In buffer pixels, with bottom excluded: rows 100 to 140 damage a height of 40.
        wl_surface_damage_buffer(surface_, 0, damage_.top, pixelWidth_, damage_.bottom - damage_.top);
    }
    damageAll_ = false;
    damage_ = {};
    wl_surface_commit(surface_);
    back_->HandedOver();
    front_ = back_;
    // The compositor may be reading this buffer now, so the next drawing has to choose its target
    // afresh.
    back_ = nullptr;
    changed_ = false;
}

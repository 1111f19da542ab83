/*
 * Wraps SharedPixels in a wl_buffer, whose release event clears busy_; without valid pixels no
 * buffer is made and buffer_ stays null.
 */
#include "shm_buffer.h"

void ShmBuffer::Released(void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy_ = false; }

ShmBuffer::ShmBuffer(wl_shm* shm, int width, int height) : pixels_(width, height) {
    if (!pixels_.Valid()) return;
    wl_shm_pool* pool = wl_shm_create_pool(shm, pixels_.File(), static_cast<std::int32_t>(pixels_.Size()));
    buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, pixels_.Stride(), WL_SHM_FORMAT_XRGB8888);
    // The pool can go at once: the buffer keeps the compositor's hold on the memory.
    wl_shm_pool_destroy(pool);
    static const wl_buffer_listener listener = {&ShmBuffer::Released};
    wl_buffer_add_listener(buffer_, &listener, this);
}

ShmBuffer::~ShmBuffer() {
    if (buffer_) wl_buffer_destroy(buffer_);
}

void ShmBuffer::CopyFrom(const ShmBuffer& other) {
    pixels_.CopyFrom(other.pixels_);
    picture_ = other.picture_;
}

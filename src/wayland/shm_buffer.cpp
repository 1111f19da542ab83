#include "shm_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

void ShmBuffer::Released(void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy_ = false; }

ShmBuffer::ShmBuffer(wl_shm* shm, int width, int height)
    : width_(width), height_(height), stride_(cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width)) {
    size_ = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height);
    const int file = memfd_create("orvane-kestrune-buffer", MFD_CLOEXEC);
    if (file < 0) return;
    if (ftruncate(file, static_cast<off_t>(size_)) == 0) {
        void* pixels = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        if (pixels != MAP_FAILED) {
            pixels_ = pixels;
            wl_shm_pool* pool = wl_shm_create_pool(shm, file, static_cast<std::int32_t>(size_));
            buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, stride_, WL_SHM_FORMAT_XRGB8888);
            wl_shm_pool_destroy(pool);
        }
    }
    close(file);
    if (!buffer_) return;
    static const wl_buffer_listener listener = {&ShmBuffer::Released};
    wl_buffer_add_listener(buffer_, &listener, this);
    surface_.reset(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels_), CAIRO_FORMAT_RGB24,
                                                       width, height, stride_));
}

ShmBuffer::~ShmBuffer() {
    surface_.reset();
    if (buffer_) wl_buffer_destroy(buffer_);
    if (pixels_) munmap(pixels_, size_);
}

void ShmBuffer::CopyFrom(const ShmBuffer& other) {
    if (other.size_ != size_ || !pixels_ || !other.pixels_) return;
    cairo_surface_flush(other.surface_.get());
    std::memcpy(pixels_, other.pixels_, size_);
    cairo_surface_mark_dirty(surface_.get());
}

#pragma once
#include <cairo.h>

#include "arial_face.h"
#include "cairo_handles.h"
#include "cairo_page_surface.h"
#include "opts.h"
#include "screen_host.h"

// The saver's drawing on an image instead of a window, with a clock that only
// waits move on: a screen runs on it as it would on the saver's window until
// the chosen moment, and the image then holds what the window showed at that
// moment. Settings are the defaults; the local time starts at 12:34.
class SnapshotHost : public ScreenHost {
public:
    SnapshotHost(int width, int height, long long moment);

    cairo_surface_t* Image() const { return image_.get(); }
    cairo_t* Context() const { return surface_.Context(); }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Terminating() const override { return terminating_; }
    const TOptions& Settings() const override { return settings_; }
    void Pause(std::uint16_t milliseconds) override;
    void ProcessMessages() override {}
    void ClearScreen() override { surface_.ClearScreen(); }
    void ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor, TColor color,
                  TPageMode mode) override;
    void ShowOffline() override;
    void SetPenColor(TColor color) override { surface_.SetPenColor(color); }
    void SetBrushColor(TColor color) override { surface_.SetBrushColor(color); }
    void Ellipse(const Rect& bounds) override;
    ClockTime LocalTime() const override;

    const ArialFace& Face() const { return face_; }

private:
    // The saver's settings as a first start finds them: every key missing.
    class DefaultsProfile : public Profile {
        std::string ReadString(const std::string&, const std::string&, const std::string& defaultValue,
                               std::size_t) override {
            return defaultValue;
        }
        void WriteString(const std::string&, const std::string&, const std::string&) override {}
    };

    int width_;
    int height_;
    long long moment_;
    long long now_ = 0;
    bool terminating_ = false;
    DefaultsProfile profile_;
    TOptions settings_{profile_};
    ArialFace face_;
    SurfacePtr image_;
    CairoPageSurface surface_;
};

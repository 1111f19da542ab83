#pragma once
#include <cstdint>

#include "colors.h"
#include "page.h"
#include "rect.h"

class TOptions;

struct ClockTime {
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
};

// What a screen may do with the saver window. The Win32 main window
// implements it for real; tests use a recording double with a virtual clock.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Terminating() const = 0;
    virtual const TOptions& Settings() const = 0;

    // Waits while handling messages; returns at once once the saver is ending.
    virtual void Pause(std::uint16_t milliseconds) = 0;
    // Handles the messages that are waiting, then returns.
    virtual void ProcessMessages() = 0;

    virtual void ClearScreen() = 0;
    virtual void ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor,
                          TColor color, TPageMode mode) = 0;
    virtual void ShowOffline() = 0;

    // The window canvas's pen and brush, and its ellipse: outline with the pen,
    // inside filled with the brush.
    virtual void SetPenColor(TColor color) = 0;
    virtual void SetBrushColor(TColor color) = 0;
    virtual void Ellipse(const Rect& bounds) = 0;

    virtual ClockTime LocalTime() const = 0;
};

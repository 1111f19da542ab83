/*
 * Divides the counter by its frequency, read once on the first call; only the difference between
 * two results is meaningful.
 */
#pragma once
// Seconds on Windows' high-resolution performance counter.
#include <windows.h>

inline double Seconds() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart / frequency;
}

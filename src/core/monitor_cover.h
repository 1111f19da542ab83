#pragma once
#include <vector>

#include "rect.h"

// Which monitors need a black cover window of their own while the saver runs.
// The main window covers `primary`; every other monitor that shows some
// desktop outside it gets one window over the whole monitor.
//
// The rule, for monitors in screen coordinates as the system lists them:
// - empty rectangles are ignored;
// - the larger monitors are taken first (ties in the order given), and a
//   monitor gets a window only when part of it lies outside the primary and
//   outside every monitor already given a window. So the primary itself, its
//   mirrors, duplicates and monitors inside it or inside another get none;
// - a monitor that overlaps the primary or another only in part is covered
//   whole. The host keeps the main window above the covers, so the part over
//   the primary still shows the saver's pictures.
std::vector<Rect> MonitorsToCover(const Rect& primary, const std::vector<Rect>& monitors);

// The parts of `area` that lie outside `hole`: at most four rectangles.
std::vector<Rect> SubtractRect(const Rect& area, const Rect& hole);

bool IsEmptyRect(const Rect& rect);

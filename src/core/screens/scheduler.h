#pragma once
#include <random>
#include <vector>

#include "screen_host.h"

class TOptions;

// Runs screen 1..13 to its end; any other number does nothing.
void RunScreen(int screen, ScreenHost& host);

// The screens the next pick may choose, given the one just played (-1 before
// the first): the enabled screens, without the previous one unless
// SingleScreen is set. A selection that leaves nothing to choose still gives
// a screen: with no screen enabled screen 1, the offline picture (as the Setup
// dialog makes of an all-off selection); with one enabled screen that screen.
std::vector<int> ScreenCandidates(const TOptions& options, int previous);

// One of the candidates, each equally likely; the same seed picks the same
// screens whatever C++ library the host is built with.
int PickScreen(const TOptions& options, int previous, std::mt19937& random);

// The saver's loop: pick, run, handle waiting messages, until Terminating.
void PlayScreens(ScreenHost& host, std::mt19937& random);

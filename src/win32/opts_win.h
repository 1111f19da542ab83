#pragma once
#include "opts.h"

// The one settings object of the process, loaded from WIN.INI while the
// program starts, in every run mode. Never freed: it lives until the process ends.
extern TOptions* const Options;

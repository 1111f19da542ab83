#pragma once
// The layer shell's generated client header, for C++: one of its arguments
// is called "namespace".
#define namespace layer_namespace
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#undef namespace

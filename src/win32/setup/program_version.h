#pragma once
#include <optional>

#include "setup/file_version.h"

// The version this program's own version resource states, read straight from
// the resource: no version DLL is needed.
std::optional<FileVersion> ProgramVersion();

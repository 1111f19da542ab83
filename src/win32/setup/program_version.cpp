/*
 * Finds the version resource in the running executable and passes its bytes and size to
 * FixedFileVersion, or returns nullopt when it cannot be found or loaded.
 */
#include "setup/program_version.h"

#include <windows.h>

std::optional<FileVersion> ProgramVersion() {
    HMODULE program = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(VS_VERSION_INFO), MAKEINTRESOURCEA(16));  // RT_VERSION
    if (!found) return std::nullopt;
    HGLOBAL loaded = LoadResource(program, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return std::nullopt;
    return FixedFileVersion(static_cast<const std::uint8_t*>(bytes), SizeofResource(program, found));
}

#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The program's version as its version resource states it: the four numbers
// of FILEVERSION.
struct FileVersion {
    int Major = 0;
    int Minor = 0;
    int Patch = 0;
    int Build = 0;
    bool operator==(const FileVersion& other) const {
        return Major == other.Major && Minor == other.Minor && Patch == other.Patch && Build == other.Build;
    }
};

// The file version in the bytes of a version resource (the VS_VERSIONINFO
// block, as LoadResource gives it): its key, then the fixed file information
// with its signature. Nothing when the bytes are not such a block.
std::optional<FileVersion> FixedFileVersion(const std::uint8_t* data, std::size_t size);

// "Version 1.0.0", with a fourth number only when it is not zero; "Version
// unknown" when there is no version.
std::string VersionCaption(const std::optional<FileVersion>& version);

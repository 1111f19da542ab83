#pragma once
#include <cstddef>
#include <string>

// The user's profile (WIN.INI on Windows), as the settings use it.
class Profile {
public:
    virtual ~Profile() = default;
    // The stored value, or defaultValue when the key is missing. A value that
    // does not fit a buffer of bufferSize characters arrives cut to
    // bufferSize - 1 of them (one byte each in WIN.INI; a profile that keeps
    // UTF-8 counts characters, not bytes).
    virtual std::string ReadString(const std::string& section, const std::string& key,
                                   const std::string& defaultValue, std::size_t bufferSize) = 0;
    virtual void WriteString(const std::string& section, const std::string& key,
                             const std::string& value) = 0;
};

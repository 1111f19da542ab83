#pragma once
#include <map>
#include <string>
#include <vector>

#include "profile.h"

// The settings given on the command line, read as the profile section that
// the Windows saver reads: a key not given is missing, so it takes the
// default, and a value is cut to the reader's buffer, before a character
// of UTF-8 that would not fit whole. -skip N turns screen N
// off in whatever "Modes" the reader ends up with ("*" meaning all thirteen).
// Nothing is written anywhere: there is no Setup dialog on this host.
class CommandLineProfile : public Profile {
public:
    CommandLineProfile(std::map<std::string, std::string> keys, std::vector<int> skipped)
        : keys_(std::move(keys)), skipped_(std::move(skipped)) {}

    std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue,
                           std::size_t bufferSize) override;
    void WriteString(const std::string&, const std::string&, const std::string&) override {}

private:
    std::string WithSkippedScreensOff(std::string modes) const;

    std::map<std::string, std::string> keys_;
    std::vector<int> skipped_;
};

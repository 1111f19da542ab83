#pragma once
#include <map>
#include <string>
#include <utility>

#include "profile.h"

// A profile in memory that behaves as WIN.INI does through the profile
// functions: the default only for a missing key, values cut to the buffer.
class MemoryProfile : public Profile {
public:
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue, std::size_t bufferSize) override {
        ++reads;
        auto found = values.find({section, key});
        std::string value = found == values.end() ? defaultValue : found->second;
        if (bufferSize == 0) return {};
        if (value.size() > bufferSize - 1) value.resize(bufferSize - 1);
        return value;
    }
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override {
        ++writes;
        values[{section, key}] = value;
    }

    std::string Get(const std::string& key) const { return values.at({"OrvaneKestrune", key}); }
    void Set(const std::string& key, const std::string& value) { values[{"OrvaneKestrune", key}] = value; }

    std::map<std::pair<std::string, std::string>, std::string> values;
    int reads = 0;
    int writes = 0;
};

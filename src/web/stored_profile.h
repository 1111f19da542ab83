#pragma once
#include <map>
#include <string>

#include "profile.h"

// The settings as the page found them (its storage, or the address's query
// for a visit), read by the profile's rules: a key not given is missing and
// takes the default, a value arrives cut to as many characters as the
// reader's buffer holds bytes (UTF-8 here, one byte each on Windows). Writes go
// back to the page's storage.
class StoredProfile : public Profile {
public:
    void Give(const std::string& key, const std::string& value) { given_[key] = value; }
    void Forget() { given_.clear(); }

    std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue,
                           std::size_t bufferSize) override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> given_;
};

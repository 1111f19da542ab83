#include "stored_profile.h"

#include "host_imports.h"

namespace {

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The page keeps UTF-8, where the other hosts keep one byte a character: a
// buffer holds as many characters as theirs, whatever their bytes.
void KeepCharacters(std::string& value, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < value.size(); ++at) {
        if (ContinuesCharacter(value[at])) continue;
        if (seen++ == characters) {
            value.resize(at);
            return;
        }
    }
}

}  // namespace

std::string StoredProfile::ReadString(const std::string&, const std::string& key, const std::string& defaultValue,
                                      std::size_t bufferSize) {
    const auto found = given_.find(key);
    std::string value = found != given_.end() ? found->second : defaultValue;
    if (bufferSize > 0) KeepCharacters(value, bufferSize - 1);
    return value;
}

void StoredProfile::WriteString(const std::string&, const std::string& key, const std::string& value) {
    given_[key] = value;
    host_store(key.data(), static_cast<int>(key.size()), value.data(), static_cast<int>(value.size()));
}

#include "stored_profile.h"

#include "host_imports.h"

std::string StoredProfile::ReadString(const std::string&, const std::string& key, const std::string& defaultValue,
                                      std::size_t bufferSize) {
    const auto found = given_.find(key);
    std::string value = found != given_.end() ? found->second : defaultValue;
    if (bufferSize > 0 && value.size() > bufferSize - 1) value.resize(bufferSize - 1);
    return value;
}

void StoredProfile::WriteString(const std::string&, const std::string& key, const std::string& value) {
    given_[key] = value;
    host_store(key.data(), static_cast<int>(key.size()), value.data(), static_cast<int>(value.size()));
}

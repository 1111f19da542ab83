#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Reads a fuzzer's bytes front to back: fixed-size numbers first (missing
// bytes read as zero), then the rest as text. Seeds stay easy to write by hand.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <typename T>
    T Take() {
        unsigned char bytes[sizeof(T)] = {};
        const std::size_t n = std::min(sizeof(T), size_ - pos_);
        if (n > 0) std::memcpy(bytes, data_ + pos_, n);
        pos_ += n;
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    std::string Rest() {
        std::string rest(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_);
        pos_ = size_;
        return rest;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The pieces of text between '\n' separators; every byte but '\n' (NULs and
// high bytes included) stays in its piece.
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == '\n')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// A count from 1 to `most`, spread over the raw value.
inline int InRange(std::uint32_t raw, int most) { return 1 + static_cast<int>(raw % static_cast<std::uint32_t>(most)); }

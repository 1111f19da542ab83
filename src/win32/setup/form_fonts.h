#pragma once
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

// The fonts of one window, made on first use and deleted with it. The
// window's controls must be gone before this is destroyed.
class FormFonts {
public:
    FormFonts() = default;
    ~FormFonts();
    FormFonts(const FormFonts&) = delete;
    FormFonts& operator=(const FormFonts&) = delete;
    // Takes the other's fonts over, leaving it empty: the fonts of one DPI
    // live on while the controls change to those of another.
    FormFonts(FormFonts&& other) noexcept;

    // height as CreateFont takes it: negative for the character height.
    HFONT Get(std::string_view face, int height, bool bold, bool underline = false);

private:
    struct Entry {
        std::string face;
        int height;
        bool bold;
        bool underline;
        HFONT font;
    };
    std::vector<Entry> entries_;
};

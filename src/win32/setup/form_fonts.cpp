/*
 * Caches GDI fonts by face, height, weight and underline, so that equal requests share one handle,
 * which the cache owns and deletes.
 */
#include "setup/form_fonts.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

HFONT CreateFace(std::string_view face, int height, bool bold, bool underline) {
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = underline ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // At most 31 characters are copied into the 32-character field; the zeroed structure supplies
    // the terminator that memcpy does not write.
    const std::size_t length = std::min(face.size(), sizeof font.lfFaceName - 1);
    std::memcpy(font.lfFaceName, face.data(), length);
    return CreateFontIndirectA(&font);
}

}  // namespace

// The source is emptied explicitly because each destructor deletes every handle it lists: one left
// in both objects would be deleted twice.
FormFonts::FormFonts(FormFonts&& other) noexcept : entries_(std::move(other.entries_)) { other.entries_.clear(); }

FormFonts::~FormFonts() {
    for (const Entry& entry : entries_) DeleteObject(entry.font);
}

HFONT FormFonts::Get(std::string_view face, int height, bool bold, bool underline) {
    for (const Entry& entry : entries_)
        if (entry.face == face && entry.height == height && entry.bold == bold && entry.underline == underline)
            return entry.font;
    HFONT font = CreateFace(face, height, bold, underline);
    entries_.push_back({std::string(face), height, bold, underline, font});
    return font;
}

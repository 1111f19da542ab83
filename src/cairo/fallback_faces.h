#pragma once
#include <map>
#include <string>

#include "cairo_handles.h"

// Faces for the characters that the main face lacks: for each, the bold
// sans-serif face that fontconfig finds with a glyph for it (DejaVu Sans
// Bold, Noto, ...), looked up once and kept.
class FallbackFaces {
public:
    // A face that has the character, or null when no installed face has it.
    cairo_font_face_t* For(char32_t character);

private:
    cairo_font_face_t* Find(char32_t character);

    std::map<char32_t, cairo_font_face_t*> faceOf_;
    std::map<std::string, FontFacePtr> faces_;  // by font file and index
};

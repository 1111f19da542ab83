/*
 * Finds a bold sans-serif face for a character through fontconfig and remembers the answer. For
 * calls Find only on a miss, and Find shares one face between characters matched to the same file
 * and index. The per-character map only borrows its pointers from the map of owned faces, so faces
 * must not be dropped from the latter alone.
 */
#include "fallback_faces.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

cairo_font_face_t* FallbackFaces::For(char32_t character) {
    const auto known = faceOf_.find(character);
    if (known != faceOf_.end()) return known->second;
    cairo_font_face_t* face = Find(character);
    // A null is kept too, so a character without a face is searched for once.
    faceOf_.emplace(character, face);
    return face;
}

cairo_font_face_t* FallbackFaces::Find(char32_t character) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold"));
    FcCharSet* needed = FcCharSetCreate();
    FcCharSetAddChar(needed, character);
    FcPatternAddCharSet(wanted, FC_CHARSET, needed);
    FcCharSetDestroy(needed);
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match) return nullptr;
    // The best match may still lack it: then no face has it.
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    cairo_font_face_t* face = nullptr;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, character) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FontFacePtr& kept = faces_[reinterpret_cast<const char*>(file) + std::string("#") + std::to_string(index)];
        if (!kept) kept.reset(cairo_ft_font_face_create_for_pattern(match));
        face = kept.get();
    }
    // The character set and file name point into the match, so it must outlive their use.
    FcPatternDestroy(match);
    return face;
}

/*
 * Asks fontconfig for the installed font nearest to bold Liberation Sans and makes a cairo face of
 * it, noting the family really matched, which may differ.
 */
#include "arial_face.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

ArialFace::ArialFace() {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans:bold"));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match) {
        // No font at all through fontconfig: cairo's own choice, so that text still draws.
        face_.reset(cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD));
        return;
    }
    FcChar8* family = nullptr;
    // The name belongs to match, so it is read before the pattern is destroyed and not freed here.
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
        family_ = reinterpret_cast<const char*>(family);
    face_.reset(cairo_ft_font_face_create_for_pattern(match));
    FcPatternDestroy(match);
}

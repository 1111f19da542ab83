// Prints what GDI selects for each font the saver asks for, one line each:
//   <request>: face=<GetTextFace> family=<real family or -> truetype=<yes|no>
//   pitch=<fixed|variable> avg=<tmAveCharWidth> height=<tmHeight>
// The prefix preparation compares these lines with the metrics Windows gives.
#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

struct Request {
    const char* name;
    const char* face;
    int height;
    int weight;
};

const Request Requests[] = {
    {"Arial bold 100", "Arial", 100, FW_BOLD},
    {"Arial regular 100", "Arial", 100, FW_NORMAL},
    {"Courier New bold -13", "Courier New", -13, FW_BOLD},
    {"MS Sans Serif -11", "MS Sans Serif", -11, FW_NORMAL},
};

// The family of the font file GDI chose: GetTextFace gives the requested
// name back when a substitute stands in for it.
void PrintFamily(HDC dc) {
    const UINT size = GetOutlineTextMetricsA(dc, 0, nullptr);
    if (size == 0) {
        std::printf("family=-");
        return;
    }
    std::vector<char> buffer(size);
    auto* metrics = reinterpret_cast<OUTLINETEXTMETRICA*>(buffer.data());
    GetOutlineTextMetricsA(dc, size, metrics);
    std::printf("family=%s", buffer.data() + reinterpret_cast<UINT_PTR>(metrics->otmpFamilyName));
}

void Probe(HDC dc, const Request& request) {
    LOGFONTA description{};
    description.lfHeight = request.height;
    description.lfWeight = request.weight;
    lstrcpynA(description.lfFaceName, request.face, LF_FACESIZE);
    HFONT font = CreateFontIndirectA(&description);
    HGDIOBJ previous = SelectObject(dc, font);

    char face[LF_FACESIZE] = "";
    GetTextFaceA(dc, LF_FACESIZE, face);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    std::printf("%s: face=%s ", request.name, face);
    PrintFamily(dc);
    // TMPF_FIXED_PITCH set means a variable pitch.
    std::printf(" truetype=%s pitch=%s avg=%ld height=%ld\n",
                (metrics.tmPitchAndFamily & TMPF_TRUETYPE) ? "yes" : "no",
                (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) ? "variable" : "fixed", metrics.tmAveCharWidth,
                metrics.tmHeight);

    SelectObject(dc, previous);
    DeleteObject(font);
}

}  // namespace

int main() {
    HDC dc = CreateCompatibleDC(nullptr);
    for (const Request& request : Requests) Probe(dc, request);
    DeleteDC(dc);
    return 0;
}

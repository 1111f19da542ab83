// Pixel tests of the drawing code on real GDI. Usage: orvane_gdi_tests [group]
// where group is pages, picture, fonts or objects; no group runs every test.
#include <cstdio>
#include <cstring>

#include "gdi_tests.h"

namespace {

struct TestCase {
    const char* group;
    const char* name;
    void (*run)(TChecks&);
};

// The run order is the table order. A test function that is missing from this table is never run,
// and its name is spelled out as text because that string goes to the log.
const TestCase Tests[] = {
    {"pages", "ErasePageWipesAndRedrawsOnlyItsTextBands", ErasePageWipesAndRedrawsOnlyItsTextBands},
    {"pages", "OpaquePageFillsOnlyTheTextCells", OpaquePageFillsOnlyTheTextCells},
    {"pages", "LineHeightIsTheFontCellHeight", LineHeightIsTheFontCellHeight},
    {"pages", "AlignmentPrefixesPlaceTextAtTheEdges", AlignmentPrefixesPlaceTextAtTheEdges},
    {"pages", "ClearPageFillsTheWholeWindow", ClearPageFillsTheWholeWindow},
    {"pages", "OverlayAndUnknownModesEraseNothing", OverlayAndUnknownModesEraseNothing},
    {"pages", "NothingIsDrawnOnceTheSaverIsEnding", NothingIsDrawnOnceTheSaverIsEnding},
    {"picture", "OfflinePictureIsOneBitOfTheScreenSize", OfflinePictureIsOneBitOfTheScreenSize},
    {"picture", "OfflineEmblemStandsTheRightWayUp", OfflineEmblemStandsTheRightWayUp},
    {"picture", "LocationTextIsCentredInTheWhiteStrip", LocationTextIsCentredInTheWhiteStrip},
    {"picture", "EmptyLocationLeavesTheStripWhite", EmptyLocationLeavesTheStripWhite},
    {"picture", "PictureIsCopiedInPureBlackAndWhite", PictureIsCopiedInPureBlackAndWhite},
    {"fonts", "FacesHaveTheWindowsMetrics", FacesHaveTheWindowsMetrics},
    {"fonts", "StretchedLineHasArialsWidth", StretchedLineHasArialsWidth},
    {"objects", "ThousandPagesLeaveNoGdiObjectBehind", ThousandPagesLeaveNoGdiObjectBehind},
    {"objects", "ShowingPicturesLeavesNoGdiObjectBehind", ShowingPicturesLeavesNoGdiObjectBehind},
};

}  // namespace

int main(int argc, char** argv) {
    const char* group = argc > 1 ? argv[1] : nullptr;
    int passed = 0, failed = 0;
    for (const TestCase& test : Tests) {
        // Without an argument the null group skips the comparison, so no test is filtered out. The
        // match is exact and case-sensitive: "Pages" selects nothing.
        if (group && std::strcmp(group, test.group) != 0) continue;
        std::printf("[ RUN  ] %s\n", test.name);
        // Flushed before the test starts, so that a crash inside it still leaves its name as the
        // last line of a redirected log.
        std::fflush(stdout);
        // A new TChecks for each test keeps the failures of one from marking the next as failed.
        TChecks checks;
        test.run(checks);
        const bool ok = checks.Failures() == 0;
        std::printf("[ %s ] %s\n", ok ? " OK " : "FAIL", test.name);
        std::fflush(stdout);
        (ok ? passed : failed) += 1;
    }
    // Zero tests would otherwise count as zero failures and exit with 0, so a mistyped group gets
    // its own exit code, 2.
    if (passed + failed == 0) {
        std::printf("no test in group %s\n", group ? group : "");
        return 2;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

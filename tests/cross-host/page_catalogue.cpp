/*
 * Runs each text screen on a recording host of its own and reduces the recorded page calls to a
 * list of distinct pictures. The screen and index numbers given here are the ones the render
 * driver matches picture requests against. They follow from the order of the screen table and of
 * the drawing, so changing either renumbers the output.
 */
#include "page_catalogue.h"

#include <algorithm>

#include "screens/recording_host.h"
#include "screens/screens.h"

namespace {

using Screen = void (*)(ScreenHost&);

// Position sets the number: the first entry is screen 2, the twelfth screen 13.
const Screen TextScreens[] = {EmergencyExodusScreen, LifeFunctionsScreen, EvacuateScreen,  RedAlertScreen,
                              ChangeOfHorizonScreen, LunarTimeScreen,     BlackSunScreen,  TerraNovaScreen,
                              YellowAlertScreen,     SecurityAlertScreen, TitaniumScreen,  DirectiveFourScreen};

bool SamePicture(const CataloguedPage& a, const RecordingHost::Event& b) {
    return a.lines == b.lines && a.lastIndex == b.lastIndex && a.heightFactor == b.heightFactor &&
           a.widthFactor == b.widthFactor && a.color == b.color;
}

}  // namespace

std::vector<CataloguedPage> TextScreenPages(int width, int height) {
    std::vector<CataloguedPage> pages;
    int screen = 2;
    for (Screen run : TextScreens) {
        RecordingHost host(width, height);
        host.SetLocalTime(12, 34);
        run(host);
        // Duplicates are sought from here on only, so a page shared by two screens is listed under
        // both. An index stays valid when push_back reallocates.
        const auto firstOfScreen = pages.size();
        for (const auto& event : host.EventsOf(RecordingHost::Call::Page)) {
            if (event.color == clBlack) continue;
            const bool seen = std::any_of(pages.begin() + firstOfScreen, pages.end(),
                                          [&](const CataloguedPage& p) { return SamePicture(p, event); });
            if (seen) continue;
            // With 5 pages from earlier screens and 7 in the list, the next index is 7 - 5 + 1 =
            // 3.
            CataloguedPage page{screen,         static_cast<int>(pages.size() - firstOfScreen) + 1,
                                event.lines,    event.lastIndex,
                                event.heightFactor, event.widthFactor,
                                event.color,    event.mode};
            pages.push_back(std::move(page));
        }
        ++screen;
    }
    return pages;
}

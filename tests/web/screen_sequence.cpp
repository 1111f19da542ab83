// Plays the screens on a recording host with a virtual clock and prints
// every call that reaches the host, with its virtual time, followed by the
// sizes the offline picture and the corner discs take at a few window
// heights. Built natively and for WebAssembly (run under Node's WASI): the
// two outputs must be the same.
// Arguments: UNIX_MILLISECONDS MODES SCREENS WIDTH HEIGHT
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "saver_start.h"
#include "screens/disc_geometry.h"
#include "screens/emblem.h"
#include "screens/recording_host.h"
#include "screens/scheduler.h"

namespace {

using Call = RecordingHost::Call;

void PrintEvent(const RecordingHost::Event& e) {
    std::printf("%lld ", e.time);
    switch (e.call) {
    case Call::Page:
        std::printf("page %d %.9g %.9g %06x %d |", e.lastIndex, e.heightFactor, e.widthFactor, e.color, e.mode);
        for (const TPageLine& line : e.lines) std::printf("%s|", line.Text().c_str());
        break;
    case Call::Clear: std::printf("clear"); break;
    case Call::Offline: std::printf("offline"); break;
    case Call::PenColor: std::printf("pen %06x", e.color); break;
    case Call::BrushColor: std::printf("brush %06x", e.color); break;
    case Call::Ellipse:
        std::printf("ellipse %d %d %d %d", e.bounds.left, e.bounds.top, e.bounds.right, e.bounds.bottom);
        break;
    case Call::Pause: std::printf("pause %d %lld", e.requested, e.waited); break;
    case Call::ProcessMessages: std::printf("pump"); break;
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s UNIX_MILLISECONDS MODES SCREENS WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    RecordingHost host(std::atoi(argv[4]), std::atoi(argv[5]));
    host.LoadSettings({{"Modes", argv[2]}});
    host.SetLocalTime(21, 7);
    host.TerminateAtPump(std::atoi(argv[3]));
    std::mt19937 random(ScreenOrderSeed(std::strtoll(argv[1], nullptr, 10)));
    PlayScreens(host, random);
    for (const RecordingHost::Event& e : host.Events()) PrintEvent(e);
    for (int size : {600, 768, 950, 1050, 1080, 1440, 2160}) {
        const FontSize font = LocationFontSize(size);
        const DiscSize disc = DiscSizeFor(size);
        std::printf("size %d: location font %d x %d, discs %d + %d\n", size, font.height, font.width, disc.margin,
                    disc.diameter);
    }
    return 0;
}

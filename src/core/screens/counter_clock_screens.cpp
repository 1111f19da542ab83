#include "screens/screen_texts.h"
#include "screens/screens.h"

void ChangeOfHorizonScreen(ScreenHost& host) {
    host.ShowPage({"CHANGE"}, 0, 0.12f, 0.6f, clWhite, pmClear);
    host.Pause(3000);
    host.ShowPage({"CHANGE", "", "OF  HORIZON", "", "FACTOR", " ", " ", " ", " "}, 8, 0.12f, 0.6f, clWhite, pmClear);
    // Each value is opaque and centred in the same band, so it covers the one before.
    for (int k = 0; k <= 6; ++k) {
        host.ShowPage({" ", " ", HorizonFactorText(k)}, 2, 0.25f, 0.6f, clWhite, pmOpaque);
        host.Pause(1700);
    }
}

void LunarTimeScreen(ScreenHost& host) {
    host.ShowPage({"LUNAR  TIME", " ", " "}, 2, 0.15f, 0.6f, clWhite, pmClear);
    // Read once: the time stays as it was for the whole wait.
    host.ShowPage({" ", LunarTimeText(host.LocalTime())}, 1, 0.45f, 0.45f, clWhite, pmOverlay);
    host.Pause(10000);
}

#include "screens/screens.h"

// Screen 1: the prepared emblem picture with the location, for ten seconds.
void OfflineScreen(ScreenHost& host) {
    host.ShowOffline();
    host.Pause(10000);
}

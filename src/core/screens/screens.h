#pragma once
#include "screen_host.h"

// The thirteen screens, numbered as the scheduler and the Modes setting count
// them. Each one draws its script on the host, waits through host.Pause and
// returns; once the host is terminating every drawing and wait is a no-op, so
// a screen then runs out at once.
void OfflineScreen(ScreenHost& host);          // 1
void EmergencyExodusScreen(ScreenHost& host);  // 2
void LifeFunctionsScreen(ScreenHost& host);    // 3
void EvacuateScreen(ScreenHost& host);         // 4
void RedAlertScreen(ScreenHost& host);         // 5
void ChangeOfHorizonScreen(ScreenHost& host);  // 6
void LunarTimeScreen(ScreenHost& host);        // 7
void BlackSunScreen(ScreenHost& host);         // 8
void TerraNovaScreen(ScreenHost& host);        // 9
void YellowAlertScreen(ScreenHost& host);      // 10
void SecurityAlertScreen(ScreenHost& host);    // 11
void TitaniumScreen(ScreenHost& host);         // 12
void DirectiveFourScreen(ScreenHost& host);    // 13

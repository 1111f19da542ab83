#pragma once
#include <string>

// XScreenSaver's description of the hack's settings dialog: the thirteen
// screens as check boxes that add "-skip N", the two locations as the core's
// presets, and the rank and the name as free texts. The dialog takes each
// option for one control only, so a location is a choice of the presets.
std::string ConfigXml();

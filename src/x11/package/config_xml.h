#pragma once
#include <string>

// XScreenSaver's description of the hack's settings dialog: the thirteen
// screens as check boxes that add "-skip N", the two locations as the core's
// presets plus a free text, and the rank and the name as free texts.
std::string ConfigXml();

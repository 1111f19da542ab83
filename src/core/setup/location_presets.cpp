/*
 * Defines the preset location texts; the double spaces between words belong to the strings.
 */
#include "setup/location_presets.h"

const std::array<const char*, 10> LocationPresets = {
    "COMMAND  CENTER", "MAIN  MISSION",   "MEDICAL  CENTER",  "CARE  UNIT  3",    "EAGLE  1",
    "LAUNCH  PAD  1",  "TRAVEL  TUBE",    "WEAPONS  SECTION", "LIVING  QUARTERS", "COMMLOCK",
};

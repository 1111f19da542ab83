#pragma once
#include <string>

#include "opts.h"
#include "setup/screen_boxes.h"

// The four texts of the Setup dialog's Parameters page, as the controls hold them.
struct SetupTexts {
    std::string Location;
    std::string Rank;
    std::string Name;
    std::string Security;
};

SetupTexts TextsFromOptions(const TOptions& options);

// What OK does: Modes from the boxes, the texts copied as they are (no
// trimming, no case change, no limit, empty allowed), then Save. SingleScreen
// is left alone; the program ends after the dialog.
void ConfirmSetup(TOptions& options, const ScreenChecks& checks, const SetupTexts& texts);

/*
 * Carries the dialog's texts out of the options and back into them; Save comes last, once all five
 * fields hold their new values.
 */
#include "setup/setup_confirm.h"

SetupTexts TextsFromOptions(const TOptions& options) {
    return {options.Location, options.Rank, options.Name, options.Security};
}

void ConfirmSetup(TOptions& options, const ScreenChecks& checks, const SetupTexts& texts) {
    options.Modes = ModesFromChecks(checks);
    options.Location = texts.Location;
    options.Rank = texts.Rank;
    options.Name = texts.Name;
    options.Security = texts.Security;
    options.Save();
}

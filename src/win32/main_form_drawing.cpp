// The main window as the screens' surface: paced waits, text pages and the
// offline picture.
#include "main_form.h"

void TMainForm::Pause(std::uint16_t milliseconds) {
    if (terminating_) return;
    ticked_ = false;
    Timer.SetInterval(milliseconds);
    Timer.SetEnabled(true);
    // One message pass per round; between rounds the thread sleeps until the
    // next message, since the flags change only while a message is handled.
    // A wait of 0 ms has no tick to wait for and returns at once.
    while (!terminating_ && !ticked_ && milliseconds > 0) {
        application_.ProcessMessages();
        if (terminating_ || ticked_) break;
        application_.WaitForMessage();
    }
    Timer.SetEnabled(false);
}

void TMainForm::ClearScreen() { surface_->ClearScreen(); }

void TMainForm::ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor,
                         TColor color, TPageMode mode) {
    surface_->ShowPage(lines, lastIndex, heightFactor, widthFactor, color, mode);
}

// Not guarded by Terminating: the scheduler starts the offline screen only
// while the saver runs. A picture released by a close request is never drawn.
void TMainForm::ShowOffline() { surface_->ShowPicture(OfflineImage); }

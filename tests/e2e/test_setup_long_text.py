#!/usr/bin/python3
"""Settings are never lost: a 10,000-character text entered in the Setup dialog
is saved whole, comes back cut to 255 characters at the next start, and OK
rewrites only the five keys of its own section."""

import scenario
from harness import Session
from scenario import expect
from setup_dialog import SetupDialog, all_states, profile_section, settle

BLOCK = "0123456789"
OTHERS = (b"[windows]\r\nload=\r\n\r\n"
          b"[OrvaneKestrune]\r\nModes=X...X........\r\nExtra=kept as it was\r\n\r\n"
          b"[Other]\r\nKey=Value\r\n")


def enter_ten_thousand_characters(session):
    """Types ten characters, then copies and pastes to 100, 1,000 and 10,000:
    typing them one by one would take minutes."""
    session.type_text(BLOCK)
    for _ in range(3):
        session.key("ctrl+a", "ctrl+c", "End")
        session.key(*["ctrl+v"] * 9)
        settle()


@scenario.scenario
def ten_thousand_characters_saved_then_read_back_as_255():
    with Session() as s:
        s.write_win_ini(OTHERS)
        dialog = SetupDialog.open(s)
        dialog.wait_for_states(["checked", "clear", "clear", "clear", "checked"] + ["clear"] * 8, "the stored Modes")
        s.key("ctrl+Tab")  # the Parameters page, focus in the offline location
        settle()
        enter_ten_thousand_characters(s)
        s.key("Return")
        dialog.expect_closed("Enter pressed OK")
        saved = s.read_win_ini()
        location = profile_section(saved).get("Location", b"")
        expect(location == BLOCK.encode() * 1000, f"Location saved with {len(location)} characters, not 10,000")
        expect(profile_section(saved).get("Extra") == b"kept as it was", f"another key changed: {saved[:300]!r}")
        expect(b"[Other]\r\nKey=Value" in saved and b"[windows]\r\nload=" in saved,
               f"another section changed: {saved[:300]!r}")

        # The next start reads at most 255 characters; OK writes back what it read.
        dialog = SetupDialog.open(s)
        dialog.wait_for_states(["checked", "clear", "clear", "clear", "checked"] + ["clear"] * 8, "the saved Modes")
        s.key("Return")
        dialog.expect_closed("Enter pressed OK again")
        location = profile_section(s.read_win_ini()).get("Location", b"")
        expect(location == (BLOCK.encode() * 26)[:255],
               f"after the next start the Location has {len(location)} characters, not the first 255")


if __name__ == "__main__":
    scenario.main()

#!/usr/bin/python3
"""Writes README.txt for the Windows zip: plain text with CRLF line ends for
someone who unpacked it on Windows. What the files are, which saver suits
which Windows, how to install and remove it, where SHA256SUMS is, and whether
the programs are signed, as SIGNING says: none, signed, or timestamped.

    windows-readme.py VERSION SIGNING RELEASE_URL README.txt
"""

import sys
import textwrap

SIGNING = {
    "none": "The screen savers are not signed. Windows may warn that they come "
            "from an unknown publisher: check the checksum first (above), then "
            "choose More info and Run anyway.",
    "signed": "The screen savers are signed with Authenticode: right-click one, "
              "choose Properties and the Digital Signatures tab to see who signed "
              "it. The signature holds no timestamp, so Windows trusts it only "
              "while the signing certificate is valid; after that it shows the "
              "files as coming from an unknown publisher.",
    "timestamped": "The screen savers are signed with Authenticode and the "
                   "signatures are timestamped, so Windows keeps trusting them "
                   "after the signing certificate expires: right-click one, choose "
                   "Properties and the Digital Signatures tab to see who signed it.",
}


def section(title, *paragraphs):
    lines = [title, "-" * len(title), ""]
    for paragraph in paragraphs:
        if isinstance(paragraph, list):  # lines kept as they are
            lines += paragraph
        else:
            lines += textwrap.wrap(paragraph, width=76)
        lines.append("")
    return lines


def readme(version, signing, release_url):
    title = f"Orvane Kestrune {version} for Windows"
    zip_name = f"OrvaneKestrune-{version}-windows.zip"
    lines = [title, "=" * len(title), ""]
    lines += textwrap.wrap(
        "A screen saver: black full-screen read-outs in large bold capitals, in the "
        "style of the computer displays of a moon base - blinking alerts, analyses "
        "that build up line by line, a counter, a clock and an offline test picture.", width=76)
    lines.append("")
    lines += section(
        "The files",
        ["  x64\\OrvaneKestrune.scr   the screen saver for 64-bit Windows",
         "  OrvaneKestrune.scr       the screen saver for 32-bit Windows",
         "  README.txt               this file",
         "  LICENSE.txt              the licence (MIT)"],
        "Settings, System, About shows which Windows you have under \"System type\". "
        "Windows on ARM: Windows 11 runs the 64-bit saver; Windows 10 on ARM runs "
        "only the 32-bit one.")
    lines += section(
        "Installing",
        "Unpack the zip into a folder where it can stay. Right-click the saver for "
        "your Windows and choose Install: Screen Saver Settings opens with Orvane "
        "Kestrune chosen; press OK. Keep the file where it is, as Windows runs it "
        "from there. Settings... in that window opens the saver's own settings.",
        f"OrvaneKestrune-{version}-Setup.exe, from the same release, does this for "
        "you, and can also install the saver for everyone on the computer.")
    lines += section(
        "Removing",
        "Open Screen Saver Settings (Settings, Personalization, Lock screen, Screen "
        "saver), choose another screen saver or (None), press OK, then delete the "
        "folder you unpacked.")
    lines += section(
        "Checking the download",
        f"SHA256SUMS, published beside {zip_name} (at {release_url}/SHA256SUMS), "
        "holds the SHA-256 checksum of every file of the release. In a Command "
        "Prompt, in the folder of the download:",
        [f"  certutil -hashfile {zip_name} SHA256"],
        "The number it prints must be the one on the zip's line in SHA256SUMS.")
    lines += section("Signatures", SIGNING[signing])
    return "\n".join(lines).rstrip() + "\n"


def main(version, signing, release_url, target):
    if signing not in SIGNING:
        sys.exit(f"SIGNING is one of {', '.join(SIGNING)}, not {signing!r}")
    with open(target, "w", encoding="ascii", newline="\r\n") as f:
        f.write(readme(version, signing, release_url))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])

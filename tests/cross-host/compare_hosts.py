"""Draws every page of the twelve text screens at 1024 x 768 on both hosts,
GDI under Wine with Windows' font metrics and cairo, and compares each band:
the rows with ink within 2 pixels, the horizontal ink extent within 2%.
Prints the whole table; fails when a band differs by more."""

import argparse
import os
import subprocess
import sys

ROW_SLACK = 2          # pixels
EXTENT_SLACK = 0.02    # of the Windows extent
SHOWN_PAGE = ("2", "4")  # the page saved from both hosts as pictures


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(0)


def runs(loader):
    try:
        return subprocess.run([loader, "--version"], capture_output=True, timeout=60).returncode == 0
    except OSError:
        return False


def windows_tool(builds):
    """The first GDI dump among the Windows build trees that Wine on this
    machine can run, and its loader: a 32-bit build needs the 32-bit loader."""
    for build in builds:
        tool = os.path.join(build, "cross-host", "render_pages_gdi.exe")
        if not os.path.exists(tool):
            continue
        with open(tool, "rb") as program:
            header = program.read(4096)
        pe = int.from_bytes(header[0x3C:0x40], "little")
        machine = int.from_bytes(header[pe + 4:pe + 6], "little")
        loader = "/usr/lib/wine/wine64" if machine == 0x8664 else "/usr/lib/wine/wine"
        if runs(loader):
            return tool, loader
    skip(f"no GDI page dump that Wine runs here in {', '.join(builds)}: build the win32 preset "
         "(or win64 where Wine runs no 32-bit programs)")


def metric_prefix(source, work, loader):
    script = os.environ.get("ORVANE_METRIC_PREFIX_SCRIPT",
                            os.path.join(source, "scripts", "wine-prefix", "prepare-wine-prefix.sh"))
    if not os.path.exists(script):
        skip(f"no preparation of a Wine prefix with Windows' font metrics ({script})")
    prefix = os.path.join(work, "wine-prefix-" + os.path.basename(loader))
    env = dict(os.environ, ORVANE_WINE_LOADER=loader,
               WINEARCH="win64" if loader.endswith("64") else "win32")
    subprocess.run(["bash", script, prefix], check=True, env=env, stdout=subprocess.DEVNULL)
    return prefix


def parse(text):
    """{(screen, page, band): (top, bottom, left, right, text)} from a dump."""
    bands = {}
    for line in text.splitlines():
        numbers, _, words = line.partition(" | ")
        screen, page, band, _, _, top, bottom, left, right = numbers.split()
        bands[(screen, page, band)] = (int(top), int(bottom), int(left), int(right), words)
    return bands


def compare(windows, linux):
    """Table rows and the number of bands that differ by more than allowed.
    Every band of either host counts: one that only one host draws is a fault."""
    rows, faults = [], 0
    for key in sorted(windows.keys() | linux.keys(), key=lambda k: tuple(map(int, k))):
        w, l = windows.get(key), linux.get(key)
        if w is None or l is None:
            rows.append((key, w, l, "missing on GDI" if w is None else "missing on cairo"))
            faults += 1
            continue
        if w[0] < 0 or l[0] < 0:
            verdict = "ok" if w[0] < 0 and l[0] < 0 else "ink on one host only"
        else:
            row_gap = max(abs(w[0] - l[0]), abs(w[1] - l[1]))
            w_extent, l_extent = w[3] - w[2] + 1, l[3] - l[2] + 1
            extent_gap = abs(l_extent - w_extent) / w_extent
            verdict = "ok" if row_gap <= ROW_SLACK and extent_gap <= EXTENT_SLACK else "DIFFERS"
        faults += verdict != "ok"
        rows.append((key, w, l, verdict))
    return rows, faults


def matching_pages(shot_bands, picture_path, screen):
    """The pages of the screen whose bands on the picture (dumped by the
    shot_bands tool beside the X11 hack's at the picture's size) are the
    hack's, within the tolerance, and show ink; a picture may show several:
    a header and the analysis below it."""
    dump = subprocess.run([shot_bands, picture_path, str(screen)], capture_output=True, text=True,
                          check=True, timeout=60).stdout
    pages = {}
    for line in dump.splitlines():
        host, _, band = line.partition(" ")
        pages.setdefault(int(band.split()[1]), {"x11": [], "shot": []})[host].append(band)
    matching = set()
    for page, hosts in pages.items():
        x11, shot = parse("\n".join(hosts["x11"])), parse("\n".join(hosts["shot"]))
        _, faults = compare(x11, shot)
        if faults == 0 and any(ink[0] >= 0 for ink in shot.values()):
            matching.add(page)
    return matching


def describe(ink):
    if ink is None:
        return "-", "-"
    top, bottom, left, right, _ = ink
    if top < 0:
        return "no ink", "no ink"
    return f"{top}-{bottom}", f"{right - left + 1} ({left}-{right})"


def print_table(rows, out):
    out.write(f"{'screen page band':<17} {'rows win':>9} {'rows linux':>10} "
              f"{'extent win':>17} {'extent linux':>17} {'diff':>6}  verdict  text\n")
    for key, w, l, verdict in rows:
        w_rows, w_ext = describe(w)
        l_rows, l_ext = describe(l)
        diff = ""
        if w is not None and l is not None and w[0] >= 0 and l[0] >= 0:
            diff = f"{100 * ((l[3] - l[2]) - (w[3] - w[2])) / (w[3] - w[2] + 1):+.1f}%"
        text = (w or l)[4].strip()
        out.write(f"{' '.join(key):<17} {w_rows:>9} {l_rows:>10} {w_ext:>17} {l_ext:>17} {diff:>6}  "
                  f"{verdict:<7}  {text}\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cairo", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--windows-build", action="append", required=True,
                        help="a Windows build tree with cross-host/render_pages_gdi.exe; the first that Wine runs counts")
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)

    tool, loader = windows_tool(args.windows_build)
    prefix = metric_prefix(args.source, args.work, loader)
    pictures = {host: os.path.join(args.work, f"page-{'-'.join(SHOWN_PAGE)}-{host}.ppm") for host in ("gdi", "cairo")}
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
               WINESERVER=os.path.join(os.path.dirname(loader), "wineserver"))
    try:
        gdi = subprocess.run([loader, tool, "--picture", *SHOWN_PAGE, pictures["gdi"]], env=env,
                             capture_output=True, text=True, check=True, timeout=300).stdout
    finally:
        subprocess.run([env["WINESERVER"], "-k"], env=env, capture_output=True)
    cairo = subprocess.run([args.cairo, "--picture", *SHOWN_PAGE, pictures["cairo"]],
                           capture_output=True, text=True, check=True, timeout=300).stdout

    rows, faults = compare(parse(gdi), parse(cairo))
    with open(os.path.join(args.work, "report.txt"), "w") as report:
        for out in (sys.stdout, report):
            print_table(rows, out)
            out.write(f"{len(rows)} bands, {faults} beyond {ROW_SLACK} px of rows or "
                      f"{EXTENT_SLACK:.0%} of extent\n")
    side_by_side = os.path.join(args.work, f"page-{'-'.join(SHOWN_PAGE)}-gdi-cairo.png")
    subprocess.run(["convert", pictures["gdi"], pictures["cairo"], "+append", side_by_side], check=True)
    print(f"pictures of page {' '.join(SHOWN_PAGE)}: {side_by_side} (GDI left, cairo right)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

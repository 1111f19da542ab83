"""A private Xorg display with several monitors, for the tests of the saver
on more than one monitor.

Xvfb cannot show Wine two monitors: with +xinerama it puts every head at 0,0.
Xorg with the dummy video driver, one dummy device and screen per monitor and
Xinerama on, reports the heads side by side; Wine's X11 driver lists them as
monitors once it is told to use neither XRandR nor XF86VidMode (WINE_REGISTRY).
"""

import os
import shutil

from support import CannotRunHere
from xserver import XServer

# Wine's X11 driver with these options takes its monitors from Xinerama.
WINE_REGISTRY = '\n[Software\\\\Wine\\\\X11 Driver]\n"UseXRandR"="N"\n"UseXVidMode"="N"\n'

_DEVICE = """Section "Device"
    Identifier "device{n}"
    Driver "dummy"
    VideoRam 32000
EndSection
"""
_SCREEN = """Section "Screen"
    Identifier "screen{n}"
    Device "device{n}"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual {width} {height}
    EndSubSection
EndSection
"""
_MONITOR = """Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
EndSection
"""
_LAYOUT = """Section "ServerLayout"
    Identifier "layout"
{screens}    Option "Xinerama" "on"
    Option "AutoAddDevices" "false"
EndSection
"""


def xorg_config(heads):
    """An xorg.conf for these heads, each (width, height, x, y) in pixels."""
    parts = [_MONITOR]
    placed = ""
    for n, (width, height, x, y) in enumerate(heads):
        parts.append(_DEVICE.format(n=n))
        parts.append(_SCREEN.format(n=n, width=width, height=height))
        placed += f'    Screen {n} "screen{n}" Absolute {x} {y}\n'
    parts.append(_LAYOUT.format(screens=placed))
    return "\n".join(parts)


class DummyXorg(XServer):
    """Xorg with one dummy screen per head, started with -displayfd like Xvfb.
    The root window is white (-wr), so what the saver leaves uncovered shows."""

    def __init__(self, heads, workdir, log_path):
        super().__init__(0, 0, 24, log_path)
        self.heads = heads
        self.workdir = workdir

    def start(self, timeout=30):
        if not shutil.which("Xorg") or not os.path.exists("/usr/lib/xorg/modules/drivers/dummy_drv.so"):
            raise CannotRunHere("Xorg and its dummy driver are not installed (scripts/install-deps.sh)")
        if os.geteuid() != 0:
            raise CannotRunHere("Xorg with the dummy driver starts only as root on this machine")
        with open(self.config_path, "w", encoding="ascii") as out:
            out.write(xorg_config(self.heads))
        os.makedirs(self.no_drop_ins, exist_ok=True)
        return super().start(timeout)

    @property
    def config_path(self):
        return os.path.join(self.workdir, "xorg.conf")

    @property
    def no_drop_ins(self):
        return os.path.join(self.workdir, "xorg.conf.d")

    def command(self, display_fd):
        # Shares the virtual terminals and never switches them: a test must
        # not take over a real machine's console.
        return ["Xorg", "-config", self.config_path, "-configdir", self.no_drop_ins,
                "-displayfd", str(display_fd), "-logfile", self.log_path + ".xorg", "-wr",
                "-nolisten", "tcp", "-noreset", "-sharevts", "-novtswitch"]

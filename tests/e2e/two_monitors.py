"""A session on two monitors side by side: Xorg with the dummy driver, one
screen per monitor and Xinerama on (see xorg_dummy.py), and Wine's X11 driver
told to take its monitors from Xinerama."""

from screen_play import PlaySession
from xorg_dummy import WINE_REGISTRY, DummyXorg

PRIMARY = (1024, 768, 0, 0)  # width, height, x, y
SECOND = (800, 600, 1024, 0)
SECOND_REGION = (1024, 0, 800, 600)


class TwoMonitorSession(PlaySession):
    """The primary monitor and a second one (PlaySession, Wine managing its
    own windows); skipped where Xorg cannot start."""

    def __init__(self, second=SECOND):
        width, height, x, y = second
        super().__init__(width=max(PRIMARY[0], x + width), height=max(PRIMARY[1], y + height),
                         managed_windows=False)
        self.second = second

    def make_xserver(self):
        return DummyXorg([PRIMARY, self.second], self.workdir, self._log("xorg.log"))

    def _warm_up_wine(self):
        with open(f"{self.prefix}/user.reg", "a", encoding="ascii") as registry:
            registry.write(WINE_REGISTRY)
        super()._warm_up_wine()

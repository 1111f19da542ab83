"""A screenshot held in memory: 8-bit RGB pixels parsed from a binary PPM."""

from collections import Counter

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


class Image:
    """Pixels of a screenshot. Regions are (x, y, width, height) tuples."""

    def __init__(self, width, height, rgb, path=None):
        if len(rgb) != width * height * 3:
            raise ValueError(f"{len(rgb)} bytes do not make a {width}x{height} RGB picture")
        self.width = width
        self.height = height
        self.rgb = bytes(rgb)
        self.path = path  # the PNG this picture was read from, when there is one

    @classmethod
    def from_ppm(cls, data, path=None):
        """Parses a binary PPM (P6, maxval 255), as `convert ... ppm:-` writes it."""
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos) + 1
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        magic, width, height, maxval = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
        if magic != b"P6" or maxval != 255:
            raise ValueError(f"not an 8-bit binary PPM: {magic!r} maxval {maxval}")
        pos += 1  # the single white-space byte before the pixels
        return cls(width, height, data[pos:pos + width * height * 3], path)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def _rows(self, region):
        x, y, w, h = self._clip(region)
        for row in range(y, y + h):
            start = (row * self.width + x) * 3
            yield row, self.rgb[start:start + w * 3]

    def _clip(self, region):
        x, y, w, h = region if region else (0, 0, self.width, self.height)
        if x < 0 or y < 0 or w < 0 or h < 0 or x + w > self.width or y + h > self.height:
            raise ValueError(f"region {region} lies outside the {self.width}x{self.height} picture")
        return x, y, w, h

    def histogram(self, region=None):
        """Counter of (r, g, b) colours over the region (the whole picture by default)."""
        counts = Counter()
        for _, row in self._rows(region):
            counts.update(row[i:i + 3] for i in range(0, len(row), 3))
        return Counter({tuple(colour): n for colour, n in counts.items()})

    def count(self, colour, region=None):
        return self.histogram(region)[tuple(colour)]

    def all_equal(self, colour, region=None):
        """True when every pixel of the region has exactly this colour."""
        x, y, w, h = self._clip(region)
        uniform = bytes(colour) * w
        return all(row == uniform for _, row in self._rows((x, y, w, h)))

    def bbox(self, colour, region=None, matching=True):
        """Bounding box (x, y, width, height) of the pixels that have the colour
        (or, with matching=False, of those that do not); None when there are none."""
        x0, _, w, _ = self._clip(region)
        target = bytes(colour)
        uniform = target * w
        left = top = right = bottom = None
        for row_index, row in self._rows(region):
            if row == uniform:
                if not matching:
                    continue
                cols = [0, w - 1]
            else:
                cols = [c for c in range(w) if (row[c * 3:c * 3 + 3] == target) == matching]
            if not cols:
                continue
            left = cols[0] if left is None else min(left, cols[0])
            right = cols[-1] if right is None else max(right, cols[-1])
            top = row_index if top is None else top
            bottom = row_index
        if top is None:
            return None
        return (x0 + left, top, right - left + 1, bottom - top + 1)

    def crop(self, region):
        x, y, w, h = self._clip(region)
        return Image(w, h, b"".join(row for _, row in self._rows((x, y, w, h))))

    def fraction_differing(self, other):
        """Share of pixels whose colour differs from the same pixel of another picture of equal size."""
        if (self.width, self.height) != (other.width, other.height):
            raise ValueError("pictures of different sizes")
        a, b = self.rgb, other.rgb
        differing = sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
        return differing / (self.width * self.height)

    def describe(self, region=None, top=5):
        """A short text of the region's most frequent colours, for failure messages."""
        hist = self.histogram(region)
        total = sum(hist.values())
        parts = [f"{colour}: {n * 100 / total:.1f}%" for colour, n in hist.most_common(top)]
        return ", ".join(parts) + (f" (+{len(hist) - top} more colours)" if len(hist) > top else "")

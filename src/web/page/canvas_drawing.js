// The drawing the module asks for, on a 2D canvas, by GDI's rules: the
// page's text is bold Arial (here Liberation Sans Bold's metrics, embedded)
// made from a cell height and an average width, each character placed at a
// whole-pixel advance without kerning.
const CanvasDrawing = {
    Family: '"Orvane Sans", Arial, "Liberation Sans", sans-serif',
    // Font units of Arial Bold: em, cell (ascent + descent), ascent, the
    // average width GDI stretches by, and the underline below the baseline.
    UnitsPerEm: 2048, CellUnits: 2288, AscentUnits: 1854, AverageBoldUnits: 980,
    UnderlineUnits: 109, UnderlineThicknessUnits: 215,

    screen: null,     // the saver's canvas context
    target: null,     // where drawing goes now
    picture: null,    // the offline picture, once made
    hidden: false,    // nothing is drawn while the page is hidden
    missed: false,    // something was not drawn while hidden
    drew: false,      // something was drawn on the screen since the last wait
    firstPicture: null, // when the screen was first drawn on (for the benchmark)
    advances: new Map(),

    attach(context) {
        this.screen = context;
        this.target = context;
    },
    drawsNow() {
        if (this.target !== this.screen) return true;
        if (this.hidden) {
            this.missed = true;
            return false;
        }
        if (!this.firstPicture) this.firstPicture = performance.mark("orvane-first-picture");
        this.drew = true;
        return true;
    },
    css(color) {
        return `rgb(${color & 0xff},${(color >> 8) & 0xff},${(color >> 16) & 0xff})`;
    },
    roundHalfEven(value) {
        const floor = Math.floor(value);
        const rest = value - floor;
        if (rest !== 0.5) return Math.round(value);
        return floor % 2 === 0 ? floor : floor + 1;
    },

    fill(left, top, right, bottom, color) {
        if (!this.drawsNow() || right <= left || bottom <= top) return;
        this.target.fillStyle = this.css(color);
        this.target.fillRect(left, top, right - left, bottom - top);
    },

    // What DrawText shows without DT_NOPREFIX: "&&" one "&", a lone "&"
    // nothing, and the character after it underlined.
    withoutPrefixes(text) {
        const shown = [];
        const characters = Array.from(text);
        for (let i = 0; i < characters.length; ++i) {
            if (characters[i] !== "&") shown.push({ character: characters[i], underlined: false });
            else if (i + 1 < characters.length) {
                const next = characters[++i];
                shown.push({ character: next, underlined: next !== "&" });
            }
        }
        return shown;
    },

    // GDI realises the font at a whole number of pixels per em and stretches
    // it by the asked average width over its own, also a whole number.
    gdiFont(cellHeight, averageWidth) {
        const em = this.roundHalfEven((cellHeight * this.UnitsPerEm) / this.CellUnits);
        const average = this.roundHalfEven((this.AverageBoldUnits / this.UnitsPerEm) * em);
        return {
            em,
            cellHeight,
            stretch: averageWidth > 0 && average > 0 ? averageWidth / average : 1,
            ascent: Math.round((cellHeight * this.AscentUnits) / this.CellUnits),
        };
    },
    // Each advance: the unstretched advance in whole pixels, stretched, rounded up.
    layout(font, text) {
        const context = this.target;
        context.font = `bold ${font.em}px ${this.Family}`;
        let x = 0;
        const glyphs = [];
        for (const { character, underlined } of this.withoutPrefixes(text)) {
            const key = `${font.em}:${character}`;
            let unstretched = this.advances.get(key);
            if (unstretched === undefined) {
                unstretched = Math.round(context.measureText(character).width);
                this.advances.set(key, unstretched);
            }
            const advance = Math.ceil(unstretched * font.stretch - 1e-9);
            glyphs.push({ character, x, advance, underlined });
            x += advance;
        }
        return { glyphs, width: x };
    },

    text(pointer, length, left, top, right, bottom, align, cellHeight, averageWidth, color, background) {
        if (!this.drawsNow()) return;
        const text = ModuleMemory.text(pointer, length);
        const font = this.gdiFont(cellHeight, averageWidth);
        const run = this.layout(font, text);
        if (run.glyphs.length === 0) return;
        const x0 = align === 0 ? left : align === 2 ? right - run.width : left + Math.trunc((right - left - run.width) / 2);
        const y0 = top + Math.trunc((bottom - top - cellHeight) / 2);
        const baseline = y0 + font.ascent;
        const context = this.target;
        if (background >= 0) {
            context.fillStyle = this.css(background);
            context.fillRect(x0, y0, run.width, cellHeight);
        }
        context.fillStyle = this.css(color);
        context.textBaseline = "alphabetic";
        context.textAlign = "left";
        const underlineTop = baseline + Math.max(1, Math.round((this.UnderlineUnits * cellHeight) / this.CellUnits));
        const underlineHeight = Math.max(1, Math.round((this.UnderlineThicknessUnits * cellHeight) / this.CellUnits));
        for (const glyph of run.glyphs) {
            context.setTransform(font.stretch, 0, 0, 1, x0 + glyph.x, baseline);
            context.fillText(glyph.character, 0, 0);
            context.setTransform(1, 0, 0, 1, 0, 0);
            if (glyph.underlined) context.fillRect(x0 + glyph.x, underlineTop, glyph.advance, underlineHeight);
        }
    },

    // Without antialiasing, as the other hosts draw it: a pixel is inked when
    // its centre lies inside, so a disc drawn black over the same disc in
    // colour leaves no fringe. The pen's centre line runs through the centres
    // of the outermost pixels; it covers half a pixel either side.
    ellipse(left, top, right, bottom, pen, brush) {
        if (!this.drawsNow() || right - left < 1 || bottom - top < 1) return;
        const centreX = (left + right) / 2, centreY = (top + bottom) / 2;
        const radiusX = Math.max((right - left - 1) / 2, 0.25), radiusY = Math.max((bottom - top - 1) / 2, 0.25);
        this.ellipseRows(centreX, centreY, radiusX + 0.5, radiusY + 0.5, pen);
        if (brush !== pen) this.ellipseRows(centreX, centreY, radiusX - 0.5, radiusY - 0.5, brush);
    },
    ellipseRows(centreX, centreY, radiusX, radiusY, color) {
        if (radiusX <= 0 || radiusY <= 0) return;
        const context = this.target;
        context.fillStyle = this.css(color);
        for (let y = Math.ceil(centreY - radiusY - 0.5); y + 0.5 <= centreY + radiusY; ++y) {
            const across = (y + 0.5 - centreY) / radiusY;
            if (Math.abs(across) > 1) continue;
            const half = radiusX * Math.sqrt(1 - across * across);
            const first = Math.ceil(centreX - half - 0.5), last = Math.floor(centreX + half - 0.5);
            if (last >= first) context.fillRect(first, y, last - first + 1, 1);
        }
    },

    pictureBegin(width, height) {
        const canvas = document.createElement("canvas");
        canvas.width = Math.max(width, 1);
        canvas.height = Math.max(height, 1);
        this.picture = canvas;
        this.target = canvas.getContext("2d", { willReadFrequently: true });
        this.target.fillStyle = "#fff";
        this.target.fillRect(0, 0, canvas.width, canvas.height);
    },
    polygon(pointer, points, black) {
        const xy = new Int32Array(ModuleMemory.exports.memory.buffer, pointer, points * 2);
        const context = this.target;
        context.beginPath();
        for (let i = 0; i < points; ++i) context.lineTo(xy[2 * i], xy[2 * i + 1]);
        context.closePath();
        context.fillStyle = black ? "#000" : "#fff";
        context.fill("evenodd");
    },
    // The picture is one bit deep: every pixel becomes pure black or white.
    pictureEnd() {
        const context = this.target;
        const { width, height } = this.picture;
        const image = context.getImageData(0, 0, width, height);
        const pixels = image.data;
        for (let i = 0; i < pixels.length; i += 4) {
            const ink = pixels[i] + pixels[i + 1] + pixels[i + 2] < 3 * 128 ? 0 : 255;
            pixels[i] = pixels[i + 1] = pixels[i + 2] = ink;
            pixels[i + 3] = 255;
        }
        context.putImageData(image, 0, 0);
        this.target = this.screen;
    },
    showPicture() {
        if (this.picture && this.drawsNow()) this.target.drawImage(this.picture, 0, 0);
    },

    titleFont(size) {
        this.target.font = `bold ${size}px ${this.Family}`;
    },
    titleWidth(pointer, length, size) {
        this.titleFont(size);
        return Math.round(this.target.measureText(ModuleMemory.text(pointer, length)).width);
    },
    title(pointer, length, left, top, size, color) {
        if (!this.drawsNow()) return;
        this.titleFont(size);
        this.target.fillStyle = this.css(color);
        this.target.textBaseline = "alphabetic";
        this.target.fillText(ModuleMemory.text(pointer, length), left, top + (size * this.AscentUnits) / this.UnitsPerEm);
    },

    imports() {
        return {
            host_fill: this.fill.bind(this),
            host_text: this.text.bind(this),
            host_ellipse: this.ellipse.bind(this),
            host_picture_begin: this.pictureBegin.bind(this),
            host_polygon: this.polygon.bind(this),
            host_picture_end: this.pictureEnd.bind(this),
            host_show_picture: this.showPicture.bind(this),
            host_title_width: this.titleWidth.bind(this),
            host_title: this.title.bind(this),
        };
    },
};

// The saver's pictures on the canvas, at two window sizes and two device
// pixel ratios: the intro panel, an alert, an analysis, the counter, the
// clock and the offline picture, each caught at an exact moment of the
// page's clock.
"use strict";
const assert = require("node:assert/strict");
const { launch, openPage, ready, canvasPixels, bands, assertCentredText } = require("./browser");

const Windows = [[1024, 768, 1], [1024, 768, 2], [1920, 1080, 1], [1920, 1080, 2]];

// Life Functions Terminated's corner discs: W * 0.05 from the edges, W * 0.1 across.
function discAreas(W, H) {
    const m = Math.round(W * 0.05), d = Math.round(W * 0.1), slack = 2;
    return [[m, m], [W - m - d, m], [W - m - d, H - m - d], [m, H - m - d]]
        .map(([x, y]) => ({ rows: [y - slack, y + d + slack], columns: [x - slack, x + d + slack] }));
}

const Moments = [
    {
        name: "intro panel", modes: "....X", at: 100,
        async check(pixels, W, H, dpr) {
            const s = (v) => Math.round(v * dpr);
            assert.deepEqual(await pixels.at(s(120), s(44)), [240, 240, 240], "panel face");
            assert.deepEqual(await pixels.at(0, s(20)), [255, 255, 255], "light left edge");
            assert.deepEqual(await pixels.at(s(233) - 1, s(20)), [160, 160, 160], "shadow right edge");
            assert.deepEqual(await pixels.at(s(8) + s(7), s(8) + s(9) + 1), [0, 255, 255], "icon read-out");
            const title = await pixels.inkExtent({ darkerThan: 200 }, [s(8), s(37)], [s(44), s(232)]);
            assert.ok(title && title.left >= s(48) - 1, `title where it belongs: ${JSON.stringify(title)}`);
            assert.ok(title.right - title.left > s(120), `the whole title: ${JSON.stringify(title)}`);
            assert.equal(await pixels.inkExtent({ notBlack: true }, [s(49), H]), null, "black below the panel");
            assert.equal(await pixels.inkExtent({ notBlack: true }, [0, H], [s(233), W]), null, "black right of the panel");
        },
    },
    {
        name: "alert", modes: "....X", at: 3000 + 250,
        async check(pixels, W, H) {
            await assertCentredText(pixels, bands(["RED", "ALERT"], 0.3, H), [255, 0, 0], "Red Alert");
        },
    },
    {
        name: "analysis", modes: ".X", at: 3000 + 2000 + 250,
        async check(pixels, W, H) {
            const green = { colour: [0, 128, 0] };
            const header = bands(["EMERGENCY  OPERATION", "EXODUS", "INDEFINITE  FACTORS", ..." ".repeat(8)], 0.07, H);
            const block = bands([" ", " ", " ", " ", "1.    MOON  ON  UNKNOWN", "", "      TRAJECTORY", "", "  ", "", "  "],
                                0.05, H);
            for (const band of [...header.slice(0, 3), block[4], block[6]])
                assert.ok(await pixels.inkExtent(green, [band.top, band.bottom]), `green ink in the band of "${band.text}"`);
            assert.equal(await pixels.inkExtent(green, [block[8].top, block[10].bottom]), null,
                         "the two wiped lines stay blank");
        },
    },
    {
        name: "counter", modes: ".....X", at: 3000 + 3000 + 1700 * 2 + 250,
        async check(pixels, W, H) {
            const header = bands(["CHANGE", "", "OF  HORIZON", "", "FACTOR", " ", " ", " ", " "], 0.12, H);
            const factor = bands([" ", " ", "0  .  0  2"], 0.25, H)[2];
            for (const band of [header[0], header[2], header[4], factor]) {
                const ink = await pixels.inkExtent({ colour: [255, 255, 255] }, [band.top, band.bottom]);
                assert.ok(ink, `white ink in the band of "${band.text}"`);
            }
        },
    },
    {
        name: "clock", modes: "......X", at: 3000 + 250,
        async check(pixels, W, H) {
            const time = bands([" ", "21 07"], 0.45, H)[1];
            const title = bands(["LUNAR  TIME", " ", " "], 0.15, H)[0];
            await assertCentredText(pixels, [title, time], [255, 255, 255], "Lunar Time");
        },
    },
    {
        // The discs blink every 400 ms, first black: lit in the second pass.
        name: "Life Functions Terminated, discs lit", modes: "..X", at: 3000 + 400 + 200,
        async check(pixels, W, H) {
            for (const area of discAreas(W, H)) {
                const ink = await pixels.inkExtent({ colour: [0, 255, 255] }, area.rows, area.columns);
                assert.ok(ink && ink.right - ink.left >= Math.round(W * 0.1) - 2, `a lit disc: ${JSON.stringify(ink)}`);
            }
        },
    },
    {
        name: "Life Functions Terminated, discs off", modes: "..X", at: 3000 + 800 + 200,
        async check(pixels, W, H) {
            for (const area of discAreas(W, H))
                assert.equal(await pixels.inkExtent({ notBlack: true }, area.rows, area.columns), null,
                             `pure black where the disc was: ${JSON.stringify(area)}`);
        },
    },
    {
        name: "offline picture", modes: "X", at: 3000 + 250,
        async check(pixels, W, H) {
            assert.equal(await pixels.inkExtent({ notPureBlackOrWhite: true }), null, "pure black and white");
            // The emblem's upper band is black down to 985 logical units above the middle,
            // with the white chevron's outer arm reaching its top edge.
            const bandBottom = Math.round(((5906 - 985) * H) / 11811);
            const x = (logical) => Math.round(((logical + 7874) * W) / 15748);
            assert.deepEqual(await pixels.at(x(240), 2), [255, 255, 255], "the white chevron at the top");
            assert.deepEqual(await pixels.at(x(-4000), bandBottom - 3), [0, 0, 0], "the black band");
            assert.deepEqual(await pixels.at(x(-4000), bandBottom + 3), [255, 255, 255], "white below it");
            const middle = await pixels.inkExtent({ colour: [0, 0, 0] }, [bandBottom + 2, Math.round(((5906 + 984) * H) / 11811) - 2]);
            assert.ok(middle, "the location across the middle");
            assert.ok(Math.abs(middle.left - (W - 1 - middle.right)) <= H / 50, "the location centred");
        },
    },
];

(async () => {
    const browser = await launch();
    let failures = 0;
    try {
        for (const [width, height, dpr] of Windows) {
            const { context, page, problems } = await openPage(browser, { width, height, scale: dpr });
            for (const moment of Moments) {
                const label = `${width}x${height} at ${dpr}x: ${moment.name}`;
                try {
                    await page.goto(`${page.url().split("?")[0]}?play&modes=${moment.modes}`);
                    await ready(page);
                    await page.clock.runFor(moment.at);
                    const pixels = await canvasPixels(page);
                    assert.equal(pixels.width, width * dpr, "canvas width in device pixels");
                    assert.equal(pixels.height, height * dpr, "canvas height in device pixels");
                    await moment.check(pixels, pixels.width, pixels.height, dpr);
                    assert.deepEqual(problems, [], "no script errors");
                    console.log(`ok   ${label}`);
                } catch (error) {
                    ++failures;
                    console.log(`FAIL ${label}: ${error.message}`);
                }
            }
            await context.close();
        }
    } finally {
        await browser.close();
    }
    process.exit(failures ? 1 : 0);
})();

// What the browser tests share: Debian's Chromium through playwright-core,
// the page opened from disk with a clock the test drives, and the canvas's
// device pixels.
"use strict";
const assert = require("node:assert/strict");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { chromium } = require("playwright-core");

const PagePath = process.env.ORVANE_WEB_PAGE || path.join(__dirname, "..", "..", "build", "web", "orvane-kestrune.html");
const PageUrl = pathToFileURL(PagePath).href;
// 21:07 local time on the test clock (Chromium runs with TZ=UTC).
const StartTime = Date.UTC(2026, 2, 14, 21, 7, 0, 0);

async function launch() {
    return chromium.launch({
        executablePath: process.env.ORVANE_CHROMIUM || "/usr/bin/chromium",
        args: ["--no-sandbox", "--disable-gpu", "--font-render-hinting=none"],
        env: { ...process.env, TZ: "UTC" },
    });
}

// A fresh profile (its own storage) with the page's clock under the test's
// control. `touch` gives a touch screen, `mobile` a phone's browser; `before`
// runs in the page before its own script; `waitReady: false` does not wait
// for the page to be ready.
async function openPage(browser, { width = 1024, height = 768, scale = 1, query = "", storage = null, touch = false,
                                   mobile = false, before = null, waitReady = true } = {}) {
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale, hasTouch: touch,
                                               isMobile: mobile });
    const page = await context.newPage();
    if (before) await page.addInitScript(before);
    const problems = [];
    const requests = [];
    page.on("pageerror", (error) => problems.push(error.message));
    page.on("console", (message) => { if (message.type() === "error") problems.push(message.text()); });
    page.on("request", (request) => requests.push(request.url()));
    // Paused before the page loads: its time moves only when the test says so.
    await page.clock.install({ time: StartTime - 1000 });
    await page.clock.pauseAt(StartTime);
    if (storage) {
        await page.addInitScript((values) => {
            if (sessionStorage.getItem("seeded")) return;
            sessionStorage.setItem("seeded", "1");
            for (const [key, value] of Object.entries(values)) localStorage.setItem(key, value);
        }, storage);
    }
    await page.goto(PageUrl + query);
    if (waitReady) await ready(page);
    return { context, page, problems, requests };
}

// The page is ready once its module has built the Settings form. The page's
// own timers stand still on the test clock; this waits on Node's.
async function ready(page) {
    for (let tries = 0; tries < 200; ++tries) {
        const built = await page.evaluate(
            () => window.orvaneSaver !== undefined && document.querySelectorAll("#screens input").length === 13);
        if (built) return;
        await new Promise((resolve) => setTimeout(resolve, 25));
    }
    throw new Error("the page did not get ready in 5 s");
}

// Waits (on Node's clock, up to 5 s) until the page says yes: the browser
// delivers resize events with its next frame, whatever the page's clock says.
async function until(page, predicate, what, argument) {
    for (let tries = 0; tries < 200; ++tries) {
        if (await page.evaluate(predicate, argument)) return;
        await new Promise((resolve) => setTimeout(resolve, 25));
    }
    throw new Error(`not within 5 s: ${what}`);
}

async function playing(page) {
    return page.evaluate(() => window.orvaneSaver.playing);
}

// The canvas's device pixels, read once; the scans run in the page, where
// the pixels are. A kind of ink is {colour: [r, g, b]}, {notBlack: true},
// {darkerThan: sum of r + g + b} or {notPureBlackOrWhite: true}.
async function canvasPixels(page) {
    const { width, height } = await page.evaluate(() => {
        const canvas = document.getElementById("screen");
        window.testPixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
        return { width: canvas.width, height: canvas.height };
    });
    return {
        width,
        height,
        at: (x, y) => page.evaluate(([x, y]) => {
            const i = 4 * (y * window.testPixels.width + x);
            return Array.from(window.testPixels.data.slice(i, i + 3));
        }, [x, y]),
        // The rows and columns with ink of that kind within rows [top, bottom)
        // and columns [left, right): {top, bottom, left, right}, or null.
        inkExtent: (kind, rows = [0, height], columns = [0, width]) => page.evaluate(([kind, rows, columns]) => {
            const { width, height, data } = window.testPixels;
            const isInk = (r, g, b) =>
                kind.colour ? r === kind.colour[0] && g === kind.colour[1] && b === kind.colour[2]
                : kind.notBlack ? r + g + b > 0
                : kind.darkerThan !== undefined ? r + g + b < kind.darkerThan
                : !((r === 0 || r === 255) && r === g && g === b);
            let top = -1, bottom = -1, left = Infinity, right = -1;
            for (let y = Math.max(0, rows[0]); y < Math.min(height, rows[1]); ++y)
                for (let x = Math.max(0, columns[0]); x < Math.min(width, columns[1]); ++x) {
                    const i = 4 * (y * width + x);
                    if (!isInk(data[i], data[i + 1], data[i + 2])) continue;
                    if (top < 0) top = y;
                    bottom = y;
                    left = Math.min(left, x);
                    right = Math.max(right, x);
                }
            return top < 0 ? null : { top, bottom, left, right };
        }, [kind, rows, columns]),
    };
}

// A page's text bands, as the saver lays pages out: line height H * factor
// (the factor in single precision, halves to even), an empty line half a
// line, the block centred.
function bands(lines, heightFactor, H) {
    const product = Math.fround(heightFactor) * H;
    const floor = Math.floor(product);
    const L = product - floor === 0.5 ? (floor % 2 === 0 ? floor : floor + 1) : Math.round(product);
    const heights = lines.map((text) => (text === "" ? Math.trunc(L / 2) : L));
    let y = Math.trunc((H - heights.reduce((a, b) => a + b, 0)) / 2);
    return lines.map((text, i) => {
        const band = { text, top: y, bottom: y + heights[i], lineHeight: L };
        y += heights[i];
        return band;
    });
}

// Text drawn centred in each of its bands: ink in the band, centred (the
// first and last letters' side bearings may differ by a tenth of the line
// height), and none of the page's colour outside the bands.
async function assertCentredText(pixels, textBands, colour, label) {
    for (const band of textBands) {
        const ink = await pixels.inkExtent({ colour }, [band.top, band.bottom]);
        assert.ok(ink, `${label}: no ink of ${colour} in the band of "${band.text}" (${band.top}-${band.bottom})`);
        const leftMargin = ink.left, rightMargin = pixels.width - 1 - ink.right;
        assert.ok(Math.abs(leftMargin - rightMargin) <= band.lineHeight / 10,
                  `${label}: "${band.text}" not centred: ${leftMargin} px left, ${rightMargin} px right`);
    }
    const all = await pixels.inkExtent({ colour });
    const top = Math.min(...textBands.map((b) => b.top)), bottom = Math.max(...textBands.map((b) => b.bottom));
    assert.ok(all.top >= top && all.bottom < bottom, `${label}: ink at rows ${all.top}-${all.bottom}, outside ${top}-${bottom}`);
}

// Hides the page, or shows it again, as a switch of tabs does.
async function setHidden(page, hidden) {
    await page.evaluate((hidden) => {
        Object.defineProperty(document, "hidden", { value: hidden, configurable: true });
        Object.defineProperty(document, "visibilityState", { value: hidden ? "hidden" : "visible", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
}

// The settings stored under the program's names, named without the prefix.
async function storedSettings(page) {
    return page.evaluate(() => Object.fromEntries(Object.entries(localStorage)
        .filter(([key]) => key.startsWith("orvane-kestrune."))
        .map(([key, value]) => [key.slice("orvane-kestrune.".length), value])));
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Runs `body(browser, run)` with one browser; `run(name, test)` runs one test
// and prints "ok" or "FAIL" with its name. The process exits 1 if any failed.
async function runTests(body) {
    const browser = await launch();
    let failures = 0;
    const run = async (name, test) => {
        try {
            await test();
            console.log(`ok   ${name}`);
        } catch (error) {
            ++failures;
            console.log(`FAIL ${name}: ${error.message}`);
        }
    };
    try {
        await body(browser, run);
    } finally {
        await browser.close();
    }
    process.exit(failures ? 1 : 0);
}

module.exports = { launch, openPage, ready, until, playing, canvasPixels, runTests, bands, assertCentredText, setHidden,
                   storedSettings, sleep, PageUrl, PagePath, StartTime };

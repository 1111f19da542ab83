// The page from disk: it loads nothing else; hostile queries still play and
// still end on input; the canvas follows the window's size and pixel ratio,
// and the page that stands is drawn again at once, laid out anew; in a
// portrait window the pages play whole in a landscape band; without
// WebAssembly or its font the page says what is missing.
"use strict";
const assert = require("node:assert/strict");
const { runTests, openPage, ready, until, playing, canvasPixels, bands, assertCentredText, setHidden,
        PageUrl } = require("./browser");

async function loadsNothingElse(browser) {
    const { context, page, requests, problems } = await openPage(browser, { query: "?play" });
    try {
        assert.ok(PageUrl.startsWith("file://"));
        await page.clock.runFor(30000);
        assert.deepEqual(requests.filter((url) => !url.startsWith(PageUrl)), [], "no other request");
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

const Hostile = [
    { name: "a location of 100000 characters", query: `location=${"L".repeat(100000)}&modes=X` },
    { name: "control characters", query: "location=%00%01%1b%7f%0d%0a&rank=%00&name=%e2%80%ae&security=%09&modes=X.X%00X" },
    { name: "a modes of 300 characters", query: `modes=${".X".repeat(150)}` },
    { name: "a modes of 300 dots: nothing to play", query: `modes=${".".repeat(300)}` },
    { name: "repeated keys", query: "modes=.X&modes=....X&modes=*&rank=A&rank=B&play&play=0" },
    { name: "markup and ampersands", query: "name=%3C%2Fscript%3E%3Cb%3E%26%26%26&rank=%26&modes=..X" },
    { name: "broken escapes and odd names", query: "modes=%E0%A4%A&%zz=1&=&&modes[]=X&MODES=X" },
];

async function hostileQueryPlaysAndEnds(browser, testCase) {
    const { context, page, problems } = await openPage(browser, { query: `?play&${testCase.query}` });
    try {
        await page.mouse.move(300, 300);
        await page.clock.runFor(3000 + 12000);
        assert.equal(await playing(page), true, "plays");
        await page.keyboard.press("Escape");
        await page.clock.runFor(100);
        assert.equal(await playing(page), false, "ends on a key");
        assert.deepEqual(problems, [], "no script errors");
    } finally {
        await context.close();
    }
}

async function followsTheWindow(browser) {
    const { context, page } = await openPage(browser, { width: 1024, height: 768, query: "?play&modes=....X" });
    try {
        await page.clock.runFor(1000);
        await page.setViewportSize({ width: 640, height: 480 });
        await until(page, () => document.getElementById("screen").width === 640, "the canvas resized");
        let pixels = await canvasPixels(page);
        assert.deepEqual([pixels.width, pixels.height], [640, 480], "the canvas takes the new size");
        assert.deepEqual(await pixels.at(120, 44), [240, 240, 240], "the intro panel drawn again");
        await page.clock.runFor(2250);  // 250 ms into the first, red, pass of Red Alert
        pixels = await canvasPixels(page);
        const red = await pixels.inkExtent({ colour: [255, 0, 0] });
        assert.ok(red && red.right < 640 && red.bottom < 480 && red.bottom - red.top > 200,
                  `Red Alert laid out for 640 x 480: ${JSON.stringify(red)}`);
        assert.equal(await playing(page), true);
    } finally {
        await context.close();
    }
}

// Three screens that draw once and then wait long: each must stand again
// at once after a change, without the clock moving on.
const Standing = [
    {
        name: "Lunar Time", modes: "......X",
        async check(pixels, W, H) {
            const time = bands([" ", "21 07"], 0.45, H)[1];
            const title = bands(["LUNAR  TIME", " ", " "], 0.15, H)[0];
            await assertCentredText(pixels, [title, time], [255, 255, 255], "Lunar Time");
        },
    },
    {
        name: "the offline picture", modes: "X",
        async check(pixels, W, H) {
            assert.equal(await pixels.inkExtent({ notPureBlackOrWhite: true }), null, "pure black and white");
            const bandBottom = Math.round(((5906 - 985) * H) / 11811);
            const x = (logical) => Math.round(((logical + 7874) * W) / 15748);
            assert.deepEqual(await pixels.at(x(240), 2), [255, 255, 255], "the white chevron at the top");
            assert.deepEqual(await pixels.at(x(-4000), bandBottom - 3), [0, 0, 0], "the black band");
            assert.deepEqual(await pixels.at(x(-4000), bandBottom + 3), [255, 255, 255], "white below it");
        },
    },
    {
        name: "Life Functions Terminated", modes: "..X",
        async check(pixels, W, H) {
            const roster = bands(["TECHNICIAN", "", "ORIN  TALVESK", "", "LIFE  FUNCTIONS", "", "TERMINATED"], 0.075, H);
            const aqua = { colour: [0, 255, 255] };
            for (const band of roster.filter((b) => b.text))
                assert.ok(await pixels.inkExtent(aqua, [band.top, band.bottom]), `aqua in the band of "${band.text}"`);
            // Between the corner discs (the outer tenths and a half), which may be lit.
            const all = await pixels.inkExtent(aqua, [0, H], [Math.ceil(0.16 * W), Math.floor(0.84 * W)]);
            assert.ok(all.top >= roster[0].top && all.bottom < roster[6].bottom, `the text laid out for ${W} x ${H}`);
        },
    },
];

const Changes = [
    {
        name: "a resize to 800 x 600", size: [800, 600],
        change: (page) => page.setViewportSize({ width: 800, height: 600 }),
    },
    {
        // Emulated, a new ratio alone reaches the page as no event in headless
        // Chromium; a move to another monitor changes both.
        name: "a move to a 1000 x 700 window at a pixel ratio of 2", size: [2000, 1400],
        change: async (page, context) => {
            const devtools = await context.newCDPSession(page);
            await devtools.send("Emulation.setDeviceMetricsOverride", { width: 1000, height: 700, deviceScaleFactor: 2, mobile: false });
        },
    },
    {
        name: "the tab hidden for a while and shown again", size: [1024, 768],
        change: async (page) => {
            await setHidden(page, true);
            await page.clock.runFor(500);
            // As a browser may drop a hidden page's canvas.
            await page.evaluate(() => {
                const canvas = document.getElementById("screen");
                canvas.getContext("2d").clearRect(0, 0, canvas.width, canvas.height);
            });
            await setHidden(page, false);
        },
    },
];

async function standsAfterChange(browser, screen, change) {
    const { context, page, problems } = await openPage(browser, { query: `?play&modes=${screen.modes}` });
    try {
        await page.clock.runFor(3250);
        await change.change(page, context);
        const [width, height] = change.size;
        await until(page, (width) => document.getElementById("screen").width === width, "the canvas resized", width);
        const pixels = await canvasPixels(page);
        assert.deepEqual([pixels.width, pixels.height], [width, height]);
        await screen.check(pixels, width, height);
        assert.equal(await playing(page), true);
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

// Taller than wide: a landscape band of 4:3 across the middle, black above
// and below, with the whole of Lunar Time's text in it.
const Portrait = [
    { width: 390, height: 844, band: [390, 293] },
    { width: 844, height: 390, band: [844, 390] },
];

async function wholePageInPortrait(browser, window) {
    const { context, page, problems } = await openPage(browser, { width: window.width, height: window.height, touch: true,
                                                                  mobile: true, query: "?play&modes=......X" });
    try {
        await page.clock.runFor(3250);
        const pixels = await canvasPixels(page);
        assert.deepEqual([pixels.width, pixels.height], window.band, "the band's size");
        const top = await page.evaluate(() => document.getElementById("screen").getBoundingClientRect().top);
        assert.ok(Math.abs(top - (window.height - window.band[1]) / 2) <= 1, `the band in the middle: top ${top}`);
        const [W, H] = window.band;
        const time = bands([" ", "21 07"], 0.45, H)[1];
        const title = bands(["LUNAR  TIME", " ", " "], 0.15, H)[0];
        await assertCentredText(pixels, [title, time], [255, 255, 255], "Lunar Time");
        const ink = await pixels.inkExtent({ colour: [255, 255, 255] });
        assert.ok(ink.left > 0 && ink.right < W - 1, `the whole text inside: ${JSON.stringify(ink)} of ${W}`);
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

// What the page says when it cannot play, or plays without its own face.
const Missing = [
    {
        name: "WebAssembly turned off", ready: false, says: /WebAssembly turned off/,
        before: () => { delete window.WebAssembly; },
    },
    {
        name: "the font refused", ready: true, says: /would not load the saver's own lettering/,
        before: () => { FontFace.prototype.load = () => Promise.reject(new DOMException("blocked", "NetworkError")); },
    },
];

async function saysWhatIsMissing(browser, testCase) {
    const { context, page } = await openPage(browser, { before: testCase.before, waitReady: false });
    try {
        await until(page, () => document.getElementById("status").textContent.length > 20, "a message");
        assert.match(await page.textContent("#status"), testCase.says);
        assert.equal(await page.isVisible("#status"), true, "the message shows");
        const disabled = await page.$$eval("#play, #open-settings", (buttons) => buttons.map((b) => b.disabled));
        assert.deepEqual(disabled, [!testCase.ready, !testCase.ready], "the buttons work only when the page is ready");
        if (!testCase.ready) return;
        await ready(page);
        await page.click("#play");
        await page.clock.runFor(100);
        assert.equal(await playing(page), true, "it plays all the same");
    } finally {
        await context.close();
    }
}

runTests(async (browser, run) => {
    await run("from file://, no other request", () => loadsNothingElse(browser));
    for (const testCase of Hostile) await run(`hostile query: ${testCase.name}`, () => hostileQueryPlaysAndEnds(browser, testCase));
    await run("the canvas follows the window's size", () => followsTheWindow(browser));
    for (const screen of Standing)
        for (const change of Changes)
            await run(`${screen.name} stands again after ${change.name}`, () => standsAfterChange(browser, screen, change));
    for (const window of Portrait)
        await run(`a ${window.width}x${window.height} window shows a whole page`, () => wholePageInPortrait(browser, window));
    for (const testCase of Missing) await run(`${testCase.name}: the page says so`, () => saysWhatIsMissing(browser, testCase));
});

// Quiet while playing: no animation-frame loop, one timer callback for each
// of the scripts' waits, a screen wake lock held while playing and given
// back at the end, and nothing drawn while the page is hidden while the
// scripts' clocks go on; shown again, the page that stands is drawn; opened
// hidden with ?play, the page waits to be shown before it plays.
"use strict";
const assert = require("node:assert/strict");
const { runTests, openPage, ready, playing, canvasPixels, setHidden } = require("./browser");

// A wake lock that records what the page asks for, and counted animation frames.
function recordQuietness() {
    window.testLog = { frames: 0, locks: [], releases: 0 };
    const requestFrame = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => {
        ++window.testLog.frames;
        return requestFrame(callback);
    };
    Object.defineProperty(navigator, "wakeLock", {
        value: {
            request: async (type) => {
                window.testLog.locks.push(type);
                return { release: async () => { ++window.testLog.releases; } };
            },
        },
    });
}

async function quietWhilePlaying(browser) {
    const { context, page, problems } = await openPage(browser);
    try {
        await page.addInitScript(recordQuietness);
        await page.goto(`${page.url()}?play&modes=....X`);
        await ready(page);
        await page.clock.runFor(3000 + 10000 - 1);  // the intro, then Red Alert's twenty waits of 500 ms
        const stats = await page.evaluate(() => ({ ...window.orvaneSaver.stats }));
        assert.equal(stats.waits, 1 + 20, "the intro's wait and Red Alert's twenty");
        assert.equal(stats.wakeups, stats.waits - 1, "one timer callback for each wait that is over");
        const log = await page.evaluate(() => window.testLog);
        assert.equal(log.frames, 0, "no animation frames asked for");
        assert.deepEqual(log.locks, ["screen"], "a screen wake lock while playing");
        await page.keyboard.press("a");
        await page.clock.runFor(10);
        assert.equal(await playing(page), false);
        assert.equal(await page.evaluate(() => window.testLog.releases), 1, "the lock given back at the end");
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

async function nothingDrawnWhileHidden(browser) {
    const { context, page, problems } = await openPage(browser, { query: "?play&modes=....X" });
    try {
        await page.clock.runFor(3250);  // the first, red, pass of Red Alert
        let pixels = await canvasPixels(page);
        assert.ok(await pixels.inkExtent({ colour: [255, 0, 0] }), "red before hiding");
        await setHidden(page, true);
        const waitsBefore = await page.evaluate(() => window.orvaneSaver.stats.waits);
        await page.clock.runFor(500);  // the grey pass comes while hidden
        pixels = await canvasPixels(page);
        assert.ok(await pixels.inkExtent({ colour: [255, 0, 0] }), "still the red picture: nothing drawn while hidden");
        assert.equal(await pixels.inkExtent({ colour: [128, 128, 128] }), null, "the grey pass not drawn");
        assert.ok(await page.evaluate(() => window.orvaneSaver.stats.waits) > waitsBefore, "the script went on");
        await setHidden(page, false);
        pixels = await canvasPixels(page);
        assert.ok(await pixels.inkExtent({ colour: [128, 128, 128] }), "shown again: the grey pass that stands");
        assert.equal(await pixels.inkExtent({ colour: [255, 0, 0] }), null, "and not the red one");
        await page.clock.runFor(500);
        pixels = await canvasPixels(page);
        assert.ok(await pixels.inkExtent({ colour: [255, 0, 0] }), "and the next red pass is drawn");
        assert.equal(await playing(page), true);
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

// Opened in a hidden tab with ?play: no timer runs until the tab is shown.
async function hiddenPlayWaits(browser) {
    const hideAtOnce = () => {
        Object.defineProperty(document, "hidden", { value: true, configurable: true });
        Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    };
    const { context, page, problems } = await openPage(browser, { query: "?play&modes=....X", before: hideAtOnce });
    try {
        await page.clock.runFor(20000);
        assert.equal(await playing(page), false, "not playing while hidden");
        assert.equal(await page.evaluate(() => window.orvaneSaver.stats.waits), 0, "no wait, no wake-up");
        await setHidden(page, false);
        assert.equal(await playing(page), true, "plays once shown");
        await page.clock.runFor(3250);
        const pixels = await canvasPixels(page);
        assert.ok(await pixels.inkExtent({ colour: [255, 0, 0] }), "and draws");
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

runTests(async (browser, run) => {
    await run("no frame loop, one wake-up per wait, a wake lock while playing", () => quietWhilePlaying(browser));
    await run("nothing drawn while hidden; the clocks go on; shown, the page that stands", () => nothingDrawnWhileHidden(browser));
    await run("opened hidden with ?play: waits until shown", () => hiddenPlayWaits(browser));
});

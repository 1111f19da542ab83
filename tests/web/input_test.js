// What ends the saver: a key, a mouse button, a move of one pixel; a move
// back to where the pointer stood does not. Also from the Play button, in
// full screen, where ending leaves full screen and shows the start page.
"use strict";
const assert = require("node:assert/strict");
const { runTests, openPage, playing, until, sleep } = require("./browser");

const Start = { x: 500, y: 400 };

// Each case acts after the pointer was seen at Start while playing.
const Cases = [
    { name: "a key", ends: true, act: (page) => page.keyboard.press("a") },
    { name: "Shift alone", ends: true, act: (page) => page.keyboard.press("Shift") },
    { name: "the left button", ends: true, act: (page) => page.mouse.down() },
    { name: "the right button", ends: true, act: (page) => page.mouse.down({ button: "right" }) },
    { name: "one pixel right", ends: true, act: (page) => page.mouse.move(Start.x + 1, Start.y) },
    { name: "one pixel up", ends: true, act: (page) => page.mouse.move(Start.x, Start.y - 1) },
    { name: "a move to where it stood", ends: false, reachesPage: "pointermove",
      act: (page) => page.mouse.move(Start.x, Start.y) },
    { name: "the wheel", ends: false, act: (page) => page.mouse.wheel(0, 100) },
    { name: "nothing for a minute", ends: false, act: (page) => page.clock.runFor(60000) },
];

async function inWindow(browser, testCase) {
    const { context, page, problems } = await openPage(browser, { query: "?play&modes=....X" });
    try {
        await page.mouse.move(Start.x, Start.y);
        await page.clock.runFor(4000);
        assert.equal(await playing(page), true, "playing before the input");
        if (testCase.reachesPage)
            await page.evaluate((type) => {
                window.testEvents = 0;
                window.addEventListener(type, () => ++window.testEvents);
            }, testCase.reachesPage);
        await testCase.act(page);
        if (testCase.reachesPage)
            assert.ok(await page.evaluate(() => window.testEvents) > 0, `the ${testCase.reachesPage} reached the page`);
        await page.clock.runFor(600);
        assert.equal(await playing(page), !testCase.ends, testCase.ends ? "still playing" : "ended");
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

async function fromPlayButton(browser) {
    const { context, page, problems } = await openPage(browser);
    try {
        await page.click("#play");
        await page.clock.runFor(3500);
        assert.equal(await playing(page), true, "Play starts the saver");
        assert.equal(await page.evaluate(() => document.fullscreenElement?.id), "stage", "in full screen");
        assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("stage")).cursor), "none");
        await page.keyboard.press("x");
        await page.clock.runFor(100);
        assert.equal(await playing(page), false, "a key ends it");
        assert.equal(await page.evaluate(() => document.fullscreenElement), null, "full screen left");
        assert.equal(await page.isVisible("#play"), true, "the start page is back");
        // And it plays again.
        await page.click("#play");
        await page.clock.runFor(100);
        assert.equal(await playing(page), true, "Play again");
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

// Play pressed with the keyboard before the pointer was ever seen: its
// first move tells where it stands, and only a move from there ends it.
async function fromKeyboard(browser) {
    const { context, page, problems } = await openPage(browser);
    try {
        await page.focus("#play");
        await page.keyboard.press("Enter");
        await page.clock.runFor(100);
        assert.equal(await playing(page), true, "Enter on Play starts the saver");
        await page.mouse.move(20, 20);
        await page.clock.runFor(100);
        assert.equal(await playing(page), true, "the pointer's first move is where it stands");
        await page.mouse.move(20, 21);
        await page.clock.runFor(100);
        assert.equal(await playing(page), false, "a move from there ends it");
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

// Counts, before the page's own listeners, the clicks and context menus that
// reach the page, and records whether the menu was refused.
function countFollowers() {
    window.testSeen = { click: 0, contextmenu: 0, menuRefused: [], keys: 0 };
    window.addEventListener("click", () => ++window.testSeen.click, true);
    window.addEventListener("keydown", () => ++window.testSeen.keys, true);
    window.addEventListener("contextmenu", () => ++window.testSeen.contextmenu, true);
    window.addEventListener("contextmenu", (event) => window.testSeen.menuRefused.push(event.defaultPrevented));
}

// The state of the start page after the saver ended: nothing but the start page.
async function assertOnlyEnded(page) {
    assert.equal(await playing(page), false, "the saver ended");
    assert.equal(await page.evaluate(() => document.getElementById("settings").open), false, "Settings not opened");
    assert.equal(await page.evaluate(() => document.getElementById("credits").open), false, "credits not opened");
    assert.equal(await page.evaluate(() => document.activeElement?.id), "play", "the focus back on Play");
}

// A tap of a chosen length (DevTools' touch events), over where a control of
// the start page lies: the saver ends and nothing else happens.
const Taps = [
    { device: "a touch laptop", width: 1024, height: 768, mobile: false },
    { device: "a phone", width: 390, height: 844, mobile: true },
].flatMap((device) => [10, 120].flatMap((milliseconds) => [
    { ...device, milliseconds, over: "#play" },
    { ...device, milliseconds, over: "#open-settings" },
    { ...device, milliseconds, over: "#credits summary" },
]));

async function tapEndsOnly(browser, tap) {
    const options = { width: tap.width, height: tap.height, touch: true, mobile: tap.mobile, before: countFollowers };
    const { context, page, problems } = await openPage(browser, options);
    try {
        const box = await page.locator(tap.over).boundingBox();
        await page.goto(`${page.url()}?play&modes=....X`);
        await page.clock.runFor(4000);
        assert.equal(await playing(page), true, "playing before the tap");
        const waits = await page.evaluate(() => window.orvaneSaver.stats.waits);
        const devtools = await context.newCDPSession(page);
        const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
        await devtools.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at] });
        await sleep(tap.milliseconds);
        await devtools.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        // Input comes in order: once a later key has arrived, so has all that the tap would bring.
        await page.keyboard.press("Shift");
        await until(page, () => window.testSeen.keys > 0, "the key after the tap");
        assert.equal(await page.evaluate(() => window.orvaneSaver.stats.waits), waits, "the saver not started again");
        await page.clock.runFor(600);
        await assertOnlyEnded(page);
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

// A right click ends the saver and opens no context menu over the start page.
async function rightClickNoMenu(browser) {
    const { context, page, problems } = await openPage(browser, { query: "?play&modes=....X", before: countFollowers });
    try {
        await page.mouse.move(Start.x, Start.y);
        await page.clock.runFor(4000);
        await page.mouse.click(Start.x, Start.y, { button: "right" });
        await until(page, () => window.testSeen.contextmenu > 0, "the context menu event");
        assert.deepEqual(await page.evaluate(() => window.testSeen.menuRefused), [true], "the menu refused");
        await assertOnlyEnded(page);
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

// Space ends it; its release does not press Play, which has the focus again.
async function spaceDoesNotPlayAgain(browser) {
    const { context, page, problems } = await openPage(browser);
    try {
        await page.focus("#play");
        await page.keyboard.press("Enter");
        await page.clock.runFor(100);
        assert.equal(await playing(page), true);
        await page.keyboard.press(" ");
        await page.clock.runFor(100);
        await assertOnlyEnded(page);
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

// Input at once after Play, before the browser is in full screen: ending
// leaves full screen all the same.
async function endsBeforeFullScreen(browser) {
    const { context, page, problems } = await openPage(browser);
    try {
        const box = await page.locator("#play").boundingBox();
        await page.mouse.click(box.x + 5, box.y + 5);
        await page.keyboard.press("a");
        await page.clock.runFor(100);
        assert.equal(await playing(page), false, "the key ended it");
        await sleep(500);
        await page.clock.runFor(100);
        assert.equal(await page.evaluate(() => document.fullscreenElement), null, "not in full screen");
        assert.equal(await page.isVisible("#play"), true, "the start page");
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

runTests(async (browser, run) => {
    for (const testCase of Cases)
        await run(`${testCase.name} ${testCase.ends ? "ends" : "does not end"} the saver`, () => inWindow(browser, testCase));
    await run("Play, full screen, a key, the start page again", () => fromPlayButton(browser));
    await run("Play from the keyboard, then the pointer's first move and a second", () => fromKeyboard(browser));
    for (const tap of Taps)
        await run(`a ${tap.milliseconds} ms tap over ${tap.over} on ${tap.device} only ends the saver`, () => tapEndsOnly(browser, tap));
    await run("a right click ends the saver and opens no menu", () => rightClickNoMenu(browser));
    await run("Space ends the saver and its release does not play again", () => spaceDoesNotPlayAgain(browser));
    await run("a key at once after Play: not left in full screen", () => endsBeforeFullScreen(browser));
});

// What ends the saver: a key, a mouse button, a move of one pixel; a move
// back to where the pointer stood does not. Also from the Play button, in
// full screen, where ending leaves full screen and shows the start page.
"use strict";
const assert = require("node:assert/strict");
const { runTests, openPage, playing } = require("./browser");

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

runTests(async (browser, run) => {
    for (const testCase of Cases)
        await run(`${testCase.name} ${testCase.ends ? "ends" : "does not end"} the saver`, () => inWindow(browser, testCase));
    await run("Play, full screen, a key, the start page again", () => fromPlayButton(browser));
    await run("Play from the keyboard, then the pointer's first move and a second", () => fromKeyboard(browser));
});

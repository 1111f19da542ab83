// The page from disk: it loads nothing else; hostile queries still play and
// still end on input; the canvas follows the window's size. (A change of
// pixel ratio alone, emulated, reaches the page as no event in headless
// Chromium; the pictures' table covers both ratios from the start.)
"use strict";
const assert = require("node:assert/strict");
const { runTests, openPage, until, playing, canvasPixels, PageUrl } = require("./browser");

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

runTests(async (browser, run) => {
    await run("from file://, no other request", () => loadsNothingElse(browser));
    for (const testCase of Hostile) await run(`hostile query: ${testCase.name}`, () => hostileQueryPlaysAndEnds(browser, testCase));
    await run("the canvas follows the window's size", () => followsTheWindow(browser));
});

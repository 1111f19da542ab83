// The Settings form: the core's captions and rules, OK saves into the
// page's storage under the profile's key names, Cancel saves nothing, bad
// stored values are read as a hand-edited WIN.INI is, and the saver plays
// what was saved.
"use strict";
const assert = require("node:assert/strict");
const { runTests, openPage, ready, playing, canvasPixels } = require("./browser");

const stored = (page) => page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
const boxes = (page) => page.$$eval("#screens input", (inputs) => inputs.map((box) => box.checked));
const value = (page, name) => page.inputValue(`#settings input[name=${name}]`);

async function okSavesCancelDoesNot(browser) {
    const { context, page, problems } = await openPage(browser);
    try {
        await page.click("#open-settings");
        const captions = await page.$$eval("#screens label", (labels) => labels.map((label) => label.textContent.trim()));
        assert.equal(captions.length, 13);
        assert.equal(captions[0], "OFFLINE SCREEN (Season Two)", "capitals before the bracket");
        assert.equal(captions[12], "DIRECTIVE FOUR (The Metamorph)");
        assert.deepEqual(await boxes(page), Array(13).fill(true), "no stored Modes: all screens");
        assert.equal(await value(page, "Rank"), "TECHNICIAN", "the default rank");
        assert.equal(await page.getAttribute("#settings input[name=Location]", "maxlength"), "255");
        const presets = await page.$$eval("#locations option", (options) => options.map((o) => o.value));
        assert.equal(presets.length, 10);
        assert.ok(presets.includes("COMMAND  CENTER"));

        await page.click("#no-screens");
        await page.check("#screens input[name=screen5]");
        await page.fill("#settings input[name=Rank]", "ENSIGN");
        await page.fill("#settings input[name=Name]", "");
        await page.click("#settings-ok");
        assert.deepEqual(await stored(page), { Modes: "....X........", Location: "COMMAND  CENTER", Rank: "ENSIGN",
                                               Name: "", Security: "CARE  UNIT  3" }, "OK saves all five keys");

        await page.click("#open-settings");
        assert.deepEqual(await boxes(page), [0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0].map(Boolean), "as saved");
        await page.click("#all-screens");
        await page.fill("#settings input[name=Location]", "NOT KEPT");
        await page.click("#settings-cancel");
        assert.equal((await stored(page)).Modes, "....X........", "Cancel saves nothing");
        assert.equal((await stored(page)).Location, "COMMAND  CENTER");

        await page.click("#open-settings");
        await page.click("#no-screens");
        await page.click("#settings-ok");
        assert.equal((await stored(page)).Modes, "X............", "no box checked: screen 1");

        // The saved settings survive a reload and play: screen 1 is the offline picture.
        await page.reload();
        await ready(page);
        await page.click("#play");
        await page.clock.runFor(3200);
        const pixels = await canvasPixels(page);
        assert.deepEqual(await pixels.at(5, pixels.height - 5), [0, 0, 0], "the offline picture's black corner");
        assert.ok(await pixels.inkExtent({ colour: [255, 255, 255] }), "the offline picture's white");
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

// Stored by hand: the same rules as WIN.INI's.
const BadValues = [
    { name: "a lower-case x enables nothing", storage: { Modes: "x.X" }, boxes: [false, false, true] },
    { name: "a short Modes: the rest off", storage: { Modes: "X" }, boxes: [true, false, false] },
    { name: "\"*\" means all", storage: { Modes: "*" }, boxes: [true, true, true] },
    { name: "an empty Modes: none checked", storage: { Modes: "" }, boxes: [false, false, false] },
    { name: "a value of 300 characters arrives as 255", storage: { Name: "N".repeat(300) }, name255: true },
];

async function readsBadValues(browser, testCase) {
    const { context, page } = await openPage(browser, { storage: testCase.storage });
    try {
        await page.click("#open-settings");
        if (testCase.boxes) assert.deepEqual((await boxes(page)).slice(0, 3), testCase.boxes);
        if (testCase.name255) assert.equal(await value(page, "Name"), "N".repeat(255));
    } finally {
        await context.close();
    }
}

async function queryOverridesWithoutWriting(browser) {
    const storage = { Modes: "X............", Rank: "STORED" };
    const { context, page } = await openPage(browser, { storage, query: "?modes=....X&rank=GIVEN&play" });
    try {
        await page.clock.runFor(3250);
        const pixels = await canvasPixels(page);
        assert.ok(await pixels.inkExtent({ colour: [255, 0, 0] }), "the query's Modes plays Red Alert");
        await page.keyboard.press("a");
        assert.equal(await playing(page), false);
        assert.deepEqual(await stored(page), storage, "the query wrote nothing");
        await page.click("#open-settings");
        assert.equal(await value(page, "Rank"), "STORED", "the form shows what is stored");
    } finally {
        await context.close();
    }
}

runTests(async (browser, run) => {
    await run("OK saves, Cancel does not, all off plays screen 1", () => okSavesCancelDoesNot(browser));
    for (const testCase of BadValues) await run(testCase.name, () => readsBadValues(browser, testCase));
    await run("the query overrides for the visit and writes nothing", () => queryOverridesWithoutWriting(browser));
});

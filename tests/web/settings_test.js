// The Settings form: the core's captions and rules, OK saves into the
// page's storage under the profile's key names, Cancel saves nothing, bad
// stored values are read as a hand-edited WIN.INI is, and the saver plays
// what was saved.
"use strict";
const assert = require("node:assert/strict");
const { runTests, openPage, ready, playing, canvasPixels, storedSettings, sleep } = require("./browser");

const stored = storedSettings;
// Settings as the page stores them, under the program's names.
const prefixed = (settings) =>
    Object.fromEntries(Object.entries(settings).map(([key, value]) => [`orvane-kestrune.${key}`, value]));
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
    { name: "a lower-case x enables nothing", storage: prefixed({ Modes: "x.X" }), boxes: [false, false, true] },
    { name: "a short Modes: the rest off", storage: prefixed({ Modes: "X" }), boxes: [true, false, false] },
    { name: "\"*\" means all", storage: prefixed({ Modes: "*" }), boxes: [true, true, true] },
    { name: "an empty Modes: none checked", storage: prefixed({ Modes: "" }), boxes: [false, false, false] },
    { name: "a value of 300 characters arrives as 255", storage: prefixed({ Name: "N".repeat(300) }), name255: true },
    { name: "300 Greek letters arrive as 255 letters", storage: prefixed({ Name: "Ω".repeat(300) }), name255: "Ω" },
];

async function readsBadValues(browser, testCase) {
    const { context, page } = await openPage(browser, { storage: testCase.storage });
    try {
        await page.click("#open-settings");
        if (testCase.boxes) assert.deepEqual((await boxes(page)).slice(0, 3), testCase.boxes);
        if (testCase.name255) assert.equal(await value(page, "Name"), (testCase.name255 === true ? "N" : testCase.name255).repeat(255));
    } finally {
        await context.close();
    }
}

async function queryOverridesWithoutWriting(browser) {
    const storage = { Modes: "X............", Rank: "STORED" };
    const { context, page } = await openPage(browser, { storage: prefixed(storage), query: "?modes=....X&rank=GIVEN&play" });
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

// 255 characters of other scripts: kept whole (not 255 bytes of UTF-8), shown
// again, and kept again when OK later saves a change to another box.
const Scripts = [
    { name: "Cyrillic", letters: "ЖЁЛУДЬ" },
    { name: "Greek", letters: "ΞΩΨΦΛ" },
    { name: "accented Latin", letters: "ÉÅÇÕÑ" },
    { name: "emoji", letters: "🌘🛰🚀" },
];
const text255 = (letters) => Array.from({ length: 255 }, (_, i) => Array.from(letters)[i % Array.from(letters).length]).join("");

async function keepsOtherScripts(browser, testCase) {
    const { context, page, problems } = await openPage(browser);
    const name = text255(testCase.letters);
    try {
        await page.click("#open-settings");
        await page.fill("#settings input[name=Name]", name + testCase.letters);
        assert.equal(await value(page, "Name"), name, "the box takes 255 characters");
        await page.click("#settings-ok");
        assert.equal((await stored(page)).Name, name, "stored whole");
        await page.reload();
        await ready(page);
        await page.click("#open-settings");
        assert.equal(await value(page, "Name"), name, "shown whole after a reload");
        await page.fill("#settings input[name=Rank]", "PILOT");
        await page.click("#settings-ok");
        assert.equal((await stored(page)).Name, name, "kept whole when OK saves another box");
        assert.equal((await stored(page)).Rank, "PILOT");
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

// Storage that refuses every write: the dialog says so, the choices hold for the visit.
function refuseStorage() {
    Storage.prototype.setItem = () => { throw new DOMException("no room", "QuotaExceededError"); };
}

async function toldWhenNotKept(browser) {
    const { context, page, problems } = await openPage(browser, { before: refuseStorage });
    try {
        await page.click("#open-settings");
        assert.equal(await page.isVisible("#settings-problem"), false, "no message before OK");
        await page.click("#no-screens");
        await page.check("#screens input[name=screen5]");
        await page.click("#settings-ok");
        assert.equal(await page.isVisible("#settings"), true, "the dialog stays to tell why");
        assert.match(await page.textContent("#settings-problem"), /would not keep your choices/);
        await page.click("#settings-ok");
        assert.equal(await page.isVisible("#settings"), false, "OK again goes on with them");
        await page.click("#open-settings");
        assert.deepEqual(await boxes(page), [0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0].map(Boolean), "the choices hold");
        assert.equal(await page.isVisible("#settings-problem"), false, "the message goes with a new opening");
        await page.click("#settings-cancel");
        await page.click("#play");
        await page.clock.runFor(3250);
        const pixels = await canvasPixels(page);
        assert.ok(await pixels.inkExtent({ colour: [255, 0, 0] }), "and play: Red Alert");
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

// The first versions' bare key names are read once and moved under the program's names.
async function movesOldKeys(browser) {
    const { context, page } = await openPage(browser, { storage: { Modes: "....X", Rank: "CADET", Unrelated: "x" } });
    try {
        const all = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
        assert.deepEqual(all, { "orvane-kestrune.Modes": "....X", "orvane-kestrune.Rank": "CADET", Unrelated: "x" });
        await page.click("#open-settings");
        assert.equal(await value(page, "Rank"), "CADET");
        assert.deepEqual((await boxes(page)).slice(0, 6), [false, false, false, false, true, false]);
    } finally {
        await context.close();
    }
}

// OK and Cancel in view without scrolling, however long the list; text of at
// least 16 CSS pixels (phones zoom into less); a named dialog; every group
// with an access key it shows.
const FormSizes = [
    { width: 1024, height: 768 },
    { width: 1366, height: 768 },
    { width: 390, height: 844, mobile: true },
];

async function formFits(browser, size) {
    const { context, page } = await openPage(browser, { ...size, touch: !!size.mobile });
    try {
        await page.click("#open-settings");
        for (const id of ["settings-ok", "settings-cancel"]) {
            const reachable = await page.evaluate((id) => {
                const rect = document.getElementById(id).getBoundingClientRect();
                const hit = document.elementFromPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
                return rect.bottom <= window.innerHeight && rect.right <= window.innerWidth && hit?.id === id;
            }, id);
            assert.ok(reachable, `${id} in view at ${size.width}x${size.height}`);
        }
        const smallest = await page.$$eval("#settings input:not([type=checkbox])",
                                           (inputs) => Math.min(...inputs.map((i) => parseFloat(getComputedStyle(i).fontSize))));
        assert.ok(smallest >= 16, `text boxes of ${smallest} px`);
        assert.equal(await page.getByRole("dialog", { name: "Orvane Kestrune Setup" }).count(), 1, "the dialog's name");
        const groups = await page.$$eval("#settings fieldset", (sets) => sets.map((set) => ({
            shown: set.querySelector("legend u")?.textContent.toLowerCase(),
            key: set.querySelector("[accesskey]")?.accessKey,
        })));
        for (const group of groups) assert.ok(group.key && group.shown === group.key, `access key shown: ${JSON.stringify(group)}`);
        await page.keyboard.press("Alt+o");
        assert.equal(await page.evaluate(() => document.activeElement.name), "Location", "Alt+O reaches the offline screen's box");
        await page.click("#settings-cancel");
    } finally {
        await context.close();
    }
}


runTests(async (browser, run) => {
    await run("OK saves, Cancel does not, all off plays screen 1", () => okSavesCancelDoesNot(browser));
    for (const testCase of BadValues) await run(testCase.name, () => readsBadValues(browser, testCase));
    await run("the query overrides for the visit and writes nothing", () => queryOverridesWithoutWriting(browser));
    for (const testCase of Scripts) await run(`255 characters of ${testCase.name}: kept, shown, kept again`,
                                              () => keepsOtherScripts(browser, testCase));
    await run("storage refused: the dialog says so, the choices hold for the visit", () => toldWhenNotKept(browser));
    await run("the first versions' keys are moved under the program's names", () => movesOldKeys(browser));
    for (const size of FormSizes) await run(`the form at ${size.width}x${size.height}: OK and Cancel in view, access keys`,
                                            () => formFits(browser, size));
});

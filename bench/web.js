// Benchmark of the browser host (run by bench/web.sh): not a test, and not
// run by CI. Prints
//  (a) the page's size;
//  (b) the time from navigation to the first picture on the canvas in
//      headless Chromium, over 10 loads (the page's own performance mark);
//  (c) the renderer's share of one core while Red Alert plays for 20 s,
//      beside the same page idle on its start page for 20 s, in one run
//      (CPU times from Chromium's SystemInfo.getProcessInfo);
//  (d) the host's timer callbacks (wake-ups) against the scripts' own waits
//      and picture changes over N minutes of all screens, on the real clock.
// Goals: at most 256 KiB, at most 100 ms, at most 1.5 x the idle page,
// wake-ups at most 1.1 x changes + 1 per second.
// Usage: node bench/web.js PAGE [MINUTES]
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { chromium } = require(path.join(__dirname, "..", "tests", "web", "node_modules", "playwright-core"));

const [pagePath, minutesText = "1"] = process.argv.slice(2);
const url = pathToFileURL(pagePath).href;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function rendererCpu(session) {
    const { processInfo } = await session.send("SystemInfo.getProcessInfo");
    const sum = (type) => processInfo.filter((p) => p.type === type).reduce((total, p) => total + p.cpuTime, 0);
    return { renderer: sum("renderer"), gpu: sum("GPU"), browser: sum("browser") };
}

async function cpuShare(browser, session, query, seconds, settle) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    const page = await context.newPage();
    await page.goto(url + query);
    await sleep(settle);
    const before = await rendererCpu(session);
    await sleep(seconds * 1000);
    const after = await rendererCpu(session);
    await context.close();
    const share = (key) => (100 * (after[key] - before[key])) / seconds;
    return { renderer: share("renderer"), gpu: share("gpu"), browser: share("browser") };
}

(async () => {
    const kib = fs.statSync(pagePath).size / 1024;
    console.log(`(a) page size: ${kib.toFixed(1)} KiB (goal <= 256 KiB)`);

    const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
    try {
        const times = [];
        for (let i = 0; i < 10; ++i) {
            const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
            const page = await context.newPage();
            await page.goto(url + "?play");
            await page.waitForFunction(() => performance.getEntriesByName("orvane-first-picture").length > 0);
            times.push(await page.evaluate(() => performance.getEntriesByName("orvane-first-picture")[0].startTime));
            await context.close();
        }
        times.sort((a, b) => a - b);
        console.log(`(b) load to first picture: median ${times[5].toFixed(1)} ms, best ${times[0].toFixed(1)} ms, ` +
                    `worst ${times[9].toFixed(1)} ms over 10 loads (goal <= 100 ms)`);

        const session = await browser.newBrowserCDPSession();
        const playing = await cpuShare(browser, session, "?play&modes=....X", 20, 3500);
        const idle = await cpuShare(browser, session, "", 20, 500);
        console.log(`(c) Red Alert for 20 s: renderer ${playing.renderer.toFixed(2)} %, GPU process ${playing.gpu.toFixed(2)} %, ` +
                    `browser ${playing.browser.toFixed(2)} % of one core`);
        console.log(`    start page idle 20 s: renderer ${idle.renderer.toFixed(2)} %, GPU process ${idle.gpu.toFixed(2)} %, ` +
                    `browser ${idle.browser.toFixed(2)} %`);
        console.log(`    renderer playing / idle: ${(playing.renderer / Math.max(idle.renderer, 1e-9)).toFixed(2)} x (goal <= 1.5 x)`);

        const minutes = Number(minutesText);
        const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
        const page = await context.newPage();
        await page.goto(url + "?play");
        await sleep(minutes * 60000);
        const stats = await page.evaluate(() => ({ ...window.orvaneSaver.stats }));
        await context.close();
        const seconds = minutes * 60;
        const budget = 1.1 * stats.changes + seconds;
        console.log(`(d) ${minutes} min of all screens: ${stats.wakeups} wake-ups for ${stats.waits} waits, ` +
                    `${stats.changes} of them after a picture change; goal <= 1.1 x changes + 1/s = ${budget.toFixed(0)} ` +
                    `(${(stats.wakeups / seconds).toFixed(2)} wake-ups a second)`);
    } finally {
        await browser.close();
    }
})();

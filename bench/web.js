// Benchmark of the browser host (run by bench/web.sh): not a test, and not
// run by CI. Prints, side by side in one run:
//  (a) the page's size;
//  (b) the time from navigation to the first picture on the canvas in
//      headless Chromium, over 10 loads (the page's own performance mark);
//  (c) the renderer and GPU processes' share of one core over 20 s each:
//      the start page idle once it has settled (ready, and a second with
//      next to no work), all screens playing, and Red Alert playing; and
//      their ratios to the settled idle page;
//  (d) the host's timer callbacks (wake-ups) against the scripts' own waits
//      and picture changes over N minutes of all screens, on the real clock.
// Goals: at most 256 KiB, at most 100 ms, all screens at most 1.5 x and Red
// Alert at most 2 x the settled idle page, wake-ups at most 1.1 x changes +
// 1 per second.
// Usage: node bench/web.js PAGE [MINUTES]   (0 skips (d))
"use strict";
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { chromium } = require(path.join(__dirname, "..", "tests", "web", "node_modules", "playwright-core"));

const [pagePath, minutesText = "1"] = process.argv.slice(2);
const url = pathToFileURL(pagePath).href;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const Seconds = 20;
// What happens between navigation and the page being ready, in order (the page's own marks but the
// navigation's response end and DOM loaded).
const Phases = ["response end", "script", "font", "module", "module-and-font", "first-picture", "ready", "DOM loaded"];
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return (sorted[Math.floor((sorted.length - 1) / 2)] + sorted[Math.ceil((sorted.length - 1) / 2)]) / 2;
};

// Processor time in ms of the renderers and the GPU process together.
async function cpuTime(session) {
    const { processInfo } = await session.send("SystemInfo.getProcessInfo");
    return 1000 * processInfo.filter((p) => p.type === "renderer" || p.type === "GPU")
        .reduce((total, p) => total + p.cpuTime, 0);
}

async function readyPage(page) {
    await page.waitForFunction(() => window.orvaneSaver !== undefined &&
                                      document.querySelectorAll("#screens input").length === 13, null, { timeout: 30000 });
}

// Settled: ready, then a whole second with under 3 ms of work (at most 15 s).
async function settle(session) {
    for (let tries = 0; tries < 15; ++tries) {
        const before = await cpuTime(session);
        await sleep(1000);
        if ((await cpuTime(session)) - before < 3) return tries + 1;
    }
    return 15;
}

async function cpuShare(browser, session, query, ready) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    const page = await context.newPage();
    await page.goto(url + query);
    await readyPage(page);
    const waited = await ready(session);
    const before = await cpuTime(session);
    await sleep(Seconds * 1000);
    const share = (100 * ((await cpuTime(session)) - before)) / 1000 / Seconds;
    await context.close();
    return { share, waited };
}

(async () => {
    console.log(`load average at the start: ${os.loadavg().map((l) => l.toFixed(2)).join(", ")}`);
    const kib = fs.statSync(pagePath).size / 1024;
    console.log(`(a) page size: ${kib.toFixed(1)} KiB (goal <= 256 KiB)`);

    const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
    try {
        const times = [];
        const phases = new Map(Phases.map((name) => [name, []]));
        for (let i = 0; i < 10; ++i) {
            const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
            const page = await context.newPage();
            await page.goto(url + "?play");
            await page.waitForFunction(() => performance.getEntriesByName("orvane-first-picture").length > 0);
            const marks = await page.evaluate((names) => {
                const at = (name) => { const [entry] = performance.getEntriesByName(name); return entry ? entry.startTime : NaN; };
                const [navigation] = performance.getEntriesByType("navigation");
                return { "response end": navigation.responseEnd, "DOM loaded": navigation.domContentLoadedEventStart,
                         ...Object.fromEntries(names.map((name) => [name, at(`orvane-${name}`)])) };
            }, Phases.filter((name) => !name.includes(" ")));
            for (const name of Phases) phases.get(name).push(marks[name]);
            times.push(marks["first-picture"]);
            await context.close();
        }
        console.log(`(b) load to first picture: median ${median(times).toFixed(1)} ms, best ` +
                    `${Math.min(...times).toFixed(1)} ms, worst ${Math.max(...times).toFixed(1)} ms over 10 loads (goal <= 100 ms)`);
        console.log(`    medians since navigation: ${Phases.map((name) => `${name} ${median(phases.get(name)).toFixed(1)}`).join(", ")} ms`);

        const session = await browser.newBrowserCDPSession();
        const idle = await cpuShare(browser, session, "", settle);
        const intro = async () => { await sleep(3500); return 3.5; };
        const all = await cpuShare(browser, session, "?play", intro);
        const red = await cpuShare(browser, session, "?play&modes=....X", intro);
        const ratio = (playing) => (playing.share / Math.max(idle.share, 1e-9)).toFixed(2);
        console.log(`(c) renderer + GPU process, % of one core over ${Seconds} s each:`);
        console.log(`    settled idle page ${idle.share.toFixed(2)} % (settled after ${idle.waited} s)`);
        console.log(`    all screens ${all.share.toFixed(2)} %: ${ratio(all)} x idle (goal <= 1.5 x)`);
        console.log(`    Red Alert   ${red.share.toFixed(2)} %: ${ratio(red)} x idle (goal <= 2 x)`);

        const minutes = Number(minutesText);
        if (minutes > 0) {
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
        }
    } finally {
        await browser.close();
    }
    console.log(`load average at the end: ${os.loadavg().map((l) => l.toFixed(2)).join(", ")}`);
})();

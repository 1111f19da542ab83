// Prints the page dump of the browser host: opens band-dump.html in
// Chromium and writes what its module found. Argument: the page's path.
"use strict";
const { pathToFileURL } = require("node:url");
const { launch } = require("../browser");

(async () => {
    const browser = await launch();
    try {
        const page = await browser.newPage({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 });
        const problems = [];
        page.on("pageerror", (error) => problems.push(error.message));
        await page.goto(pathToFileURL(process.argv[2]).href);
        await page.waitForFunction(() => window.bandDump !== undefined, null,
                                   { timeout: 60000 });
        if (problems.length) throw new Error(problems.join("; "));
        process.stdout.write(await page.evaluate(() => window.bandDump));
    } finally {
        await browser.close();
    }
})().catch((error) => {
    console.error(error.message);
    process.exit(1);
});

// The same seed and the same virtual clock give the same screens, pages and
// sizes natively and in WebAssembly. Arguments: NATIVE_PROGRAM WASM_MODULE.
"use strict";
const { execFileSync } = require("node:child_process");
const { readFileSync } = require("node:fs");
const { WASI } = require("node:wasi");
const assert = require("node:assert/strict");

const [native, wasm] = process.argv.slice(2);
const wasmModule = new WebAssembly.Module(readFileSync(wasm));

// [unix milliseconds, Modes, screens to play, width, height]
const cases = [
    ["1767225600000", "*", "30", "1024", "768"],        // midnight UTC: seed 0
    ["1767312345678", "*", "30", "1920", "1080"],
    ["1767300000999", "X.X.X.X.X.X.X", "12", "1680", "1050"],
    ["86399999", "..X", "3", "1366", "950"],            // one screen, over and over
    ["1234", "", "4", "800", "600"],                    // nothing enabled: the offline picture
    ["-5000", "............X", "2", "2560", "1440"],    // before 1970
];

function inWasm(args) {
    const wasi = new WASI({ version: "preview1", args: ["screen_sequence", ...args], env: {}, returnOnExit: true });
    // Node writes the module's standard output straight to a descriptor: catch it in a pipe's stead.
    const chunks = [];
    // wasiImport, not getImportObject(): Debian 12's Node 18 lacks the latter.
    const realWrite = wasi.wasiImport.fd_write;
    const instance = new WebAssembly.Instance(wasmModule, {
        wasi_snapshot_preview1: {
            ...wasi.wasiImport,
            fd_write(fd, iovs, count, written) {
                if (fd !== 1) return realWrite(fd, iovs, count, written);
                const memory = new DataView(instance.exports.memory.buffer);
                let total = 0;
                for (let i = 0; i < count; ++i) {
                    const pointer = memory.getUint32(iovs + 8 * i, true), length = memory.getUint32(iovs + 8 * i + 4, true);
                    chunks.push(Buffer.from(new Uint8Array(instance.exports.memory.buffer, pointer, length)));
                    total += length;
                }
                memory.setUint32(written, total, true);
                return 0;
            },
        },
    });
    const status = wasi.start(instance);
    assert.equal(status, 0, `the module ended with ${status}`);
    return Buffer.concat(chunks).toString("latin1");
}

let failures = 0;
for (const args of cases) {
    const expected = execFileSync(native, args, { encoding: "latin1" });
    const got = inWasm(args);
    const pages = expected.split("\n").filter((line) => line.includes(" page ")).length;
    if (got === expected) {
        console.log(`same: ${args.join(" ")} (${expected.split("\n").length - 1} lines, ${pages} pages)`);
        continue;
    }
    ++failures;
    const a = expected.split("\n"), b = got.split("\n");
    const line = a.findIndex((text, i) => text !== b[i]);
    console.log(`DIFFERS: ${args.join(" ")} at line ${line + 1}:\n  native: ${a[line]}\n  wasm:   ${b[line]}`);
}
process.exit(failures === 0 ? 0 : 1);

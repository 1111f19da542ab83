// Runs the dump with the page's own drawing; the result lands in #dump and window.bandDump.
(async () => {
    const bytes = bytesOfBase64(FontBase64);
    document.fonts.add(await new FontFace("Orvane Sans", bytes, { weight: "bold" }).load());
    const context = document.getElementById("screen").getContext("2d", { alpha: false, willReadFrequently: true });
    CanvasDrawing.attach(context);
    let pixels = null;
    const env = {
        ...CanvasDrawing.imports(),
        host_pause: () => {},
        host_local_minutes: () => 0,
        host_store: () => {},
        host_capture: () => { pixels = context.getImageData(0, 0, 1024, 768).data; },
        host_pixel: (x, y) => {
            const i = 4 * (y * 1024 + x);
            return pixels[i] | (pixels[i + 1] << 8) | (pixels[i + 2] << 16);
        },
        host_print: (pointer, length) => {
            window.bandDump = ModuleMemory.text(pointer, length);
            document.getElementById("dump").textContent = window.bandDump;
        },
    };
    const module = bytesOfBase64(ModuleBase64);
    // What the C++ library's streams reach of WASI here: no files, no environment.
    const memory = () => new DataView(instance.exports.memory.buffer);
    const wasi = {
        environ_sizes_get: (count, size) => { memory().setUint32(count, 0, true); memory().setUint32(size, 0, true); return 0; },
        environ_get: () => 0,
        fd_close: () => 0,
        fd_seek: () => 52,
        fd_write: () => 52,
        proc_exit: (code) => { throw new Error(`the dump ended with ${code}`); },
    };
    let instance;
    ({ instance } = await WebAssembly.instantiate(module, { env, wasi_snapshot_preview1: wasi }));
    ModuleMemory.exports = instance.exports;
    if (instance.exports._initialize) instance.exports._initialize();
    instance.exports.dump_pages();
})();

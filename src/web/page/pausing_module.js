// The module, and its waits: host_pause unwinds the module's stack (binaryen's
// asyncify) and a timer rewinds it when the wait is over, so the scripts keep
// their blocking Pause while the browser's thread never blocks.
const PausingModule = {
    exports: null,
    stack: 0,           // the asyncify data: where an unwound stack is kept
    rewinding: false,
    timer: null,        // the wait in progress
    playing: null,      // the arguments of ok_play while the saver plays
    onEnded: null,
    // Counted for the benchmarks: waits asked, timer callbacks, and waits
    // that follow a change of the picture.
    stats: { waits: 0, wakeups: 0, changes: 0 },

    async load(localMinutes, store) {
        const bytes = bytesOfBase64(ModuleBase64);
        const env = { ...CanvasDrawing.imports(), host_pause: this.pause.bind(this), host_local_minutes: localMinutes, host_store: store };
        const { instance } = await WebAssembly.instantiate(bytes, { env });
        this.exports = instance.exports;
        ModuleMemory.exports = instance.exports;
        if (this.exports._initialize) this.exports._initialize();
        this.stack = this.exports.ok_pause_stack();
        performance.mark("orvane-module");
    },

    play(width, height, scalePercent, unixMilliseconds, onEnded) {
        this.playing = [width, height, scalePercent, unixMilliseconds];
        this.onEnded = onEnded;
        this.run();
    },
    run() {
        this.exports.ok_play(...this.playing);
        if (this.exports.asyncify_get_state() === 1) {
            this.exports.asyncify_stop_unwind();   // waiting: the timer goes on from here
            return;
        }
        this.playing = null;
        const ended = this.onEnded;
        this.onEnded = null;
        if (ended) ended();
    },
    pause(milliseconds) {
        if (this.rewinding) {
            this.exports.asyncify_stop_rewind();
            this.rewinding = false;
            return;
        }
        ++this.stats.waits;
        if (CanvasDrawing.drew) ++this.stats.changes;
        CanvasDrawing.drew = false;
        this.exports.asyncify_start_unwind(this.stack);
        this.timer = setTimeout(() => this.resume(), milliseconds);
    },
    resume() {
        this.timer = null;
        ++this.stats.wakeups;
        this.rewinding = true;
        this.exports.asyncify_start_rewind(this.stack);
        this.run();
    },
    // Ends the saver: the wait in progress returns at once and the scripts run out.
    end() {
        if (!this.playing) return;
        this.exports.ok_end();
        if (this.timer !== null) {
            clearTimeout(this.timer);
            this.resume();
        }
    },
    get isPlaying() {
        return this.playing !== null;
    },
};

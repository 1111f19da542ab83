// The page: the start page with Play and Settings, and the saver on the
// whole window. Playing ends on any key, any mouse button, a move of the
// pointer away from where it stood, or leaving full screen. While playing
// the page asks for a screen wake lock, draws nothing while hidden, and
// lays the canvas out in device pixels again whenever the window's size or
// pixel ratio changes.
const SaverPage = {
    start: document.getElementById("start"),
    stage: document.getElementById("stage"),
    canvas: document.getElementById("screen"),
    pointer: null,        // where the pointer was last seen, in screen pixels
    pointerAtStart: null, // where it stood when playing began
    wakeLock: null,
    fullScreen: false,
    pixelRatioWatch: null,

    async open() {
        await Promise.all([this.loadFont(),
                           PausingModule.load(() => this.localMinutes(), Settings.storeFromModule.bind(Settings))]);
        CanvasDrawing.attach(this.canvas.getContext("2d", { alpha: false }));
        this.drawIcon();
        SettingsForm.build(document.getElementById("settings"));
        document.getElementById("play").addEventListener("click", (event) => this.play(true, event));
        document.getElementById("open-settings").addEventListener("click", () => SettingsForm.open());
        this.listen();
        if (Settings.playsAtOnce(location.search)) this.play(false, null);
    },
    async loadFont() {
        const bytes = bytesOfBase64(FontBase64);
        const face = new FontFace("Orvane Sans", bytes, { weight: "bold" });
        document.fonts.add(await face.load());
    },
    localMinutes() {
        const now = new Date();
        return now.getHours() * 60 + now.getMinutes();
    },
    drawIcon() {
        const icon = document.getElementById("icon");
        const size = Math.round(64 * (window.devicePixelRatio || 1));
        icon.width = icon.height = size;
        CanvasDrawing.target = icon.getContext("2d");
        ModuleMemory.exports.ok_draw_icon(size);
        CanvasDrawing.target = CanvasDrawing.screen;
        const link = document.createElement("link");
        link.rel = "icon";
        link.href = icon.toDataURL("image/png");
        document.head.append(link);
    },

    listen() {
        const endOnInput = () => this.end();
        window.addEventListener("keydown", (event) => {
            if (!PausingModule.isPlaying) return;
            event.preventDefault();
            endOnInput();
        });
        window.addEventListener("pointerdown", (event) => {
            if (PausingModule.isPlaying) endOnInput();
            this.pointer = { x: event.screenX, y: event.screenY };
        });
        window.addEventListener("pointermove", (event) => this.pointerMoved(event));
        window.addEventListener("resize", () => this.layOut());
        document.addEventListener("visibilitychange", () => this.visibilityChanged());
        document.addEventListener("fullscreenchange", () => {
            if (!document.fullscreenElement && this.fullScreen && PausingModule.isPlaying) endOnInput();
        });
        this.watchPixelRatio();
    },
    // A move to where the pointer stood does nothing; any other ends the saver.
    pointerMoved(event) {
        const at = { x: event.screenX, y: event.screenY };
        this.pointer = at;
        if (!PausingModule.isPlaying) return;
        if (this.pointerAtStart === null) this.pointerAtStart = at;
        else if (at.x !== this.pointerAtStart.x || at.y !== this.pointerAtStart.y) this.end();
    },
    watchPixelRatio() {
        if (this.pixelRatioWatch) this.pixelRatioWatch.removeEventListener("change", this.pixelRatioChanged);
        this.pixelRatioChanged = () => {
            this.layOut();
            this.watchPixelRatio();
        };
        this.pixelRatioWatch = window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
        this.pixelRatioWatch.addEventListener("change", this.pixelRatioChanged);
    },

    canvasSize() {
        const ratio = window.devicePixelRatio || 1;
        return {
            width: Math.max(1, Math.round(window.innerWidth * ratio)),
            height: Math.max(1, Math.round(window.innerHeight * ratio)),
            scalePercent: Math.round(ratio * 100),
        };
    },
    sizeCanvas() {
        const size = this.canvasSize();
        if (this.canvas.width !== size.width) this.canvas.width = size.width;
        if (this.canvas.height !== size.height) this.canvas.height = size.height;
        return size;
    },
    layOut() {
        if (!PausingModule.isPlaying) return;
        const { width, height, scalePercent } = this.sizeCanvas();
        ModuleMemory.exports.ok_resize(width, height, scalePercent);
    },

    async play(fullScreen, event) {
        if (PausingModule.isPlaying) return;
        Settings.giveToModule(Settings.fromQuery(location.search));
        // A click made with the keyboard (detail 0) tells nothing of the pointer.
        const byPointer = event && event.detail > 0;
        this.pointerAtStart = byPointer ? { x: event.screenX, y: event.screenY } : this.pointer;
        this.start.hidden = true;
        this.stage.hidden = false;
        this.fullScreen = fullScreen && !!this.stage.requestFullscreen;
        const { width, height, scalePercent } = this.sizeCanvas();
        CanvasDrawing.hidden = document.hidden;
        PausingModule.play(width, height, scalePercent, Date.now(), () => this.ended());
        this.holdWakeLock();
        if (this.fullScreen) {
            try {
                await this.stage.requestFullscreen();
            } catch {
                this.fullScreen = false;
            }
        }
    },
    end() {
        PausingModule.end();
    },
    ended() {
        this.stage.hidden = true;
        this.start.hidden = false;
        if (this.wakeLock) this.wakeLock.release().catch(() => {});
        this.wakeLock = null;
        if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
        this.fullScreen = false;
    },
    async holdWakeLock() {
        if (!navigator.wakeLock || document.hidden) return;
        try {
            const lock = await navigator.wakeLock.request("screen");
            if (PausingModule.isPlaying && !this.wakeLock) this.wakeLock = lock;
            else lock.release();
        } catch {
            // The browser offers none here (not allowed, or no screen): play on without.
        }
    },
    // Hidden, the scripts go on but draw nothing; shown again, the canvas is
    // cleared for the next page, and the browser's wake lock (which it drops
    // on hiding) is asked for again.
    visibilityChanged() {
        CanvasDrawing.hidden = document.hidden;
        if (document.hidden || !PausingModule.isPlaying) return;
        if (CanvasDrawing.missed) {
            CanvasDrawing.missed = false;
            ModuleMemory.exports.ok_redraw();
        }
        this.wakeLock = null;
        this.holdWakeLock();
    },
};

window.orvaneSaver = { stats: PausingModule.stats, get playing() { return PausingModule.isPlaying; } };
SaverPage.open();

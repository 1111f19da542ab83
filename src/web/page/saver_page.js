// The page: the start page with Play and Settings, and the saver on the
// whole window. Playing ends on any key, any mouse button, a touch, a move of
// the pointer away from where it stood, or leaving full screen. While playing
// the page asks for a screen wake lock, draws nothing while hidden, and
// draws the page that stands again, laid out anew, whenever the visible
// area's size or the pixel ratio changes or the page is shown again.
const SaverPage = {
    start: document.getElementById("start"),
    stage: document.getElementById("stage"),
    canvas: document.getElementById("screen"),
    status: document.getElementById("status"),
    buttons: [document.getElementById("play"), document.getElementById("open-settings")],
    pointer: null,        // where the pointer was last seen, in screen pixels
    pointerAtStart: null, // where it stood when playing began
    wakeLock: null,
    fullScreen: false,
    pixelRatioWatch: null,
    givenSize: "",        // the size last given to the module

    async open() {
        performance.mark("orvane-script");
        if (typeof WebAssembly !== "object") {
            this.cannotRun("This browser has WebAssembly turned off (some hardened modes and policies do), " +
                           "and the saver needs it to run. Turn it on for this page, or open the page in another browser.");
            return;
        }
        try {
            // The module first: the browser compiles it on other threads while the font loads.
            const [, fontLoaded] = await Promise.all([
                PausingModule.load(() => this.localMinutes(), Settings.storeFromModule.bind(Settings)),
                this.loadFont(),
            ]);
            performance.mark("orvane-module-and-font");
            Settings.moveOldKeys();
            CanvasDrawing.attach(this.canvas.getContext("2d", { alpha: false }));
            this.listen();
            // Asked to play at once, the saver's first picture comes before the start page's parts.
            if (Settings.playsAtOnce(location.search)) this.playWhenShown();
            this.drawIcon();
            SettingsForm.build(document.getElementById("settings"));
            this.buttons[0].addEventListener("click", (event) => this.play(true, event));
            this.buttons[1].addEventListener("click", () => SettingsForm.open());
            this.status.textContent = fontLoaded ? "" :
                "This browser would not load the saver's own lettering (downloaded fonts may be blocked), " +
                "so its screens use the nearest face it has.";
            for (const button of this.buttons) button.disabled = false;
        } catch (error) {
            this.cannotRun(`The saver could not start in this browser: ${error.message}`);
            return;
        }
        performance.mark("orvane-ready");
    },
    cannotRun(why) {
        this.status.textContent = why;
        this.status.classList.add("problem");
    },
    // Whether the face loaded; without it the screens fall back to Arial's likes.
    async loadFont() {
        try {
            const face = new FontFace("Orvane Sans", bytesOfBase64(FontBase64), { weight: "bold" });
            document.fonts.add(await face.load());
            performance.mark("orvane-font");
            return true;
        } catch {
            return false;
        }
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
    // Opened hidden (a tab in the background), the saver waits to be seen.
    playWhenShown() {
        if (!document.hidden) {
            this.play(false, null);
            return;
        }
        const shown = () => {
            if (document.hidden) return;
            document.removeEventListener("visibilitychange", shown);
            this.play(false, null);
        };
        document.addEventListener("visibilitychange", shown);
    },

    listen() {
        EndingInput.listen(() => PausingModule.isPlaying, () => this.end());
        window.addEventListener("pointerdown", (event) => { this.pointer = { x: event.screenX, y: event.screenY }; });
        window.addEventListener("pointermove", (event) => this.pointerMoved(event));
        window.addEventListener("resize", () => this.layOut());
        if (window.visualViewport) window.visualViewport.addEventListener("resize", () => this.layOut());
        // Its device pixels change with the size and with the pixel ratio (zoom, another monitor).
        new ResizeObserver(() => this.layOut()).observe(this.stage, { box: "device-pixel-content-box" });
        this.canvas.addEventListener("contextrestored", () => this.redraw());
        document.addEventListener("visibilitychange", () => this.visibilityChanged());
        document.addEventListener("fullscreenchange", () => {
            if (!document.fullscreenElement && this.fullScreen && PausingModule.isPlaying) this.end();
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

    sizeCanvas() {
        const size = StageSize.fit(this.stage, this.canvas);
        const given = `${size.width}x${size.height}@${size.scalePercent}`;
        size.changed = size.changed || given !== this.givenSize;
        this.givenSize = given;
        return size;
    },
    // Drawn again at once, within the frame that shows the new size.
    layOut() {
        if (!PausingModule.isPlaying) return;
        const { width, height, scalePercent, changed } = this.sizeCanvas();
        if (changed) ModuleMemory.exports.ok_resize(width, height, scalePercent);
    },
    redraw() {
        if (!PausingModule.isPlaying || document.hidden) return;
        CanvasDrawing.missed = false;
        ModuleMemory.exports.ok_redraw();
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
        if (this.fullScreen) await this.enterFullScreen();
    },
    // Input may end the saver while the browser is still going full screen:
    // then it leaves again at once.
    async enterFullScreen() {
        try {
            await this.stage.requestFullscreen({ navigationUI: "hide" });
        } catch {
            this.fullScreen = false;
            return;
        }
        if (!PausingModule.isPlaying) {
            this.leaveFullScreen();
            return;
        }
        if (StageSize.portrait() && screen.orientation && screen.orientation.lock)
            screen.orientation.lock("landscape").catch(() => {});   // where it cannot, the band plays
    },
    leaveFullScreen() {
        if (document.fullscreenElement) document.exitFullscreen().then(() => this.returnFocus(), () => {});
    },
    // To Play, where the user left it (leaving full screen may take the focus away).
    returnFocus() {
        if (this.start.hidden) return;
        if (!document.activeElement || document.activeElement === document.body) this.buttons[0].focus({ preventScroll: true });
    },
    end() {
        PausingModule.end();
    },
    ended() {
        this.stage.hidden = true;
        this.start.hidden = false;
        if (this.wakeLock) this.wakeLock.release().catch(() => {});
        this.wakeLock = null;
        this.leaveFullScreen();
        this.fullScreen = false;
        this.givenSize = "";
        this.buttons[0].focus({ preventScroll: true });
        if (screen.orientation && screen.orientation.unlock) {
            try {
                screen.orientation.unlock();
            } catch {
                // Nothing was locked.
            }
        }
    },
    async holdWakeLock() {
        if (!navigator.wakeLock || document.hidden) return;
        try {
            const lock = await navigator.wakeLock.request("screen");
            if (PausingModule.isPlaying && !this.wakeLock) this.wakeLock = lock;
            else lock.release();
        } catch {
            // The browser offers none here (not allowed, no screen, not a secure context): play on without.
        }
    },
    // Hidden, the scripts go on but draw nothing; shown again, the page that
    // stands is drawn, and the browser's wake lock (which it drops on hiding)
    // is asked for again.
    visibilityChanged() {
        CanvasDrawing.hidden = document.hidden;
        if (document.hidden || !PausingModule.isPlaying) return;
        this.layOut();
        this.redraw();
        this.wakeLock = null;
        this.holdWakeLock();
    },
};

window.orvaneSaver = { stats: PausingModule.stats, get playing() { return PausingModule.isPlaying; } };
SaverPage.open();

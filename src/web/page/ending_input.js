// The input that ends the saver does nothing else. The start page shows at
// once under the finger or the pointer, so the click, the focus, the context
// menu and the key release that follow the ending press would otherwise
// land on it: a tap over Play would start the saver again. They are held
// back until the user's next press or key.
const EndingInput = {
    FollowingPress: ["click", "auxclick", "dblclick", "contextmenu", "mousedown", "mouseup", "touchend"],
    pressEnded: false,   // a press ended the saver; what follows of it goes nowhere
    endingKey: null,     // the key that ended the saver, until it is released

    listen(isPlaying, end) {
        const early = { capture: true, passive: false };
        window.addEventListener("pointerdown", (event) => {
            this.pressEnded = isPlaying();
            if (!this.pressEnded) return;
            event.preventDefault();
            end();
        }, early);
        window.addEventListener("pointercancel", () => { this.pressEnded = false; }, early);
        for (const type of this.FollowingPress)
            window.addEventListener(type, (event) => {
                if (this.pressEnded || (isPlaying() && event.type === "contextmenu")) this.holdBack(event);
            }, early);
        window.addEventListener("keydown", (event) => {
            this.pressEnded = false;
            if (!isPlaying()) return;
            event.preventDefault();
            this.endingKey = event.code;
            end();
        }, early);
        window.addEventListener("keyup", (event) => {
            if (event.code !== this.endingKey) return;
            this.endingKey = null;
            this.holdBack(event);
        }, early);
    },
    // The context menu's default is its menu, so its event still travels:
    // no listener of the page acts on it.
    holdBack(event) {
        if (event.cancelable) event.preventDefault();
        if (event.type !== "contextmenu") event.stopImmediatePropagation();
    },
};

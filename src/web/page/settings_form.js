// The Setup dialog as a form: the thirteen screens with the core's captions,
// All and None, and the four texts. OK saves by the core's rules (no box
// checked plays screen 1); Cancel saves nothing.
const SettingsForm = {
    TextNames: ["Location", "Rank", "Name", "Security"],
    // As the other hosts keep them: 255 characters, whatever their bytes (maxlength would count UTF-16 units).
    LongestText: 255,
    dialog: null,
    problem: null,   // what the dialog says when the browser would not keep the choices
    boxes: [],

    build(dialog) {
        this.dialog = dialog;
        const module = ModuleMemory.exports;
        const screens = dialog.querySelector("#screens");
        for (let screen = 1; screen <= 13; ++screen) {
            const label = document.createElement("label");
            const box = document.createElement("input");
            box.type = "checkbox";
            box.name = `screen${screen}`;
            label.append(box, " ", ModuleMemory.handedOut(module.ok_screen_caption(screen)));
            screens.append(label);
            this.boxes.push(box);
        }
        const presets = dialog.querySelector("#locations");
        // The value given as well: an option's text alone loses the presets' double spaces.
        for (let i = 0; i < module.ok_location_preset_count(); ++i) {
            const place = ModuleMemory.handedOut(module.ok_location_preset(i));
            presets.append(new Option(place, place));
        }
        this.problem = dialog.querySelector("#settings-problem");
        for (const name of this.TextNames) this.text(name).addEventListener("input", (event) => this.limit(event.target));
        this.boxes[0].accessKey = "s";
        dialog.addEventListener("keydown", (event) => this.accessKey(event));
        dialog.querySelector("#all-screens").addEventListener("click", () => this.checkAll(true));
        dialog.querySelector("#no-screens").addEventListener("click", () => this.checkAll(false));
        // On the submission itself, before the dialog closes: its close event comes later, as a task of its own.
        // Told once that the browser would not keep them, the user goes on with them at the next OK.
        dialog.querySelector("form").addEventListener("submit", (event) => {
            if (!event.submitter || event.submitter.value !== "ok") return;
            this.confirm();
            if (Settings.takeLoss() && this.problem.hidden) {
                event.preventDefault();
                this.problem.hidden = false;
            }
        });
    },
    // Alt and a group's underlined letter, as in the Windows dialog: a
    // button is pressed, a box gets the focus. (Browsers differ in the keys
    // of their own access keys, and some have none.)
    accessKey(event) {
        if (!event.altKey || event.ctrlKey || event.metaKey || !/^[a-z0-9]$/i.test(event.key)) return;
        const target = this.dialog.querySelector(`[accesskey="${event.key.toLowerCase()}"]`);
        if (!target) return;
        event.preventDefault();
        target.focus();
        if (target.type === "button") target.click();
    },
    limit(box) {
        const characters = Array.from(box.value);
        if (characters.length > this.LongestText) box.value = characters.slice(0, this.LongestText).join("");
    },
    checkAll(checked) {
        for (const box of this.boxes) box.checked = checked;
    },
    text(name) {
        return this.dialog.querySelector(`input[name=${name}]`);
    },
    open() {
        const module = ModuleMemory.exports;
        Settings.giveToModule();
        const checked = module.ok_checked_screens();
        this.boxes.forEach((box, i) => { box.checked = ((checked >> i) & 1) === 1; });
        this.TextNames.forEach((name, i) => { this.text(name).value = ModuleMemory.handedOut(module.ok_setting_text(i)); });
        this.problem.hidden = true;
        this.dialog.showModal();
    },
    confirm() {
        const mask = this.boxes.reduce((bits, box, i) => bits | (box.checked ? 1 << i : 0), 0);
        const lengths = ModuleMemory.input(...this.TextNames.map((name) => this.text(name).value));
        ModuleMemory.exports.ok_confirm(mask, ...lengths);
    },
};

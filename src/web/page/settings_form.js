// The Setup dialog as a form: the thirteen screens with the core's captions,
// All and None, and the four texts. OK saves by the core's rules (no box
// checked plays screen 1); Cancel saves nothing.
const SettingsForm = {
    TextNames: ["Location", "Rank", "Name", "Security"],
    dialog: null,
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
        dialog.querySelector("#all-screens").addEventListener("click", () => this.checkAll(true));
        dialog.querySelector("#no-screens").addEventListener("click", () => this.checkAll(false));
        // On the submission itself, before the dialog closes: its close event comes later, as a task of its own.
        dialog.querySelector("form").addEventListener("submit", (event) => {
            if (event.submitter && event.submitter.value === "ok") this.confirm();
        });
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
        this.dialog.showModal();
    },
    confirm() {
        const mask = this.boxes.reduce((bits, box, i) => bits | (box.checked ? 1 << i : 0), 0);
        const lengths = ModuleMemory.input(...this.TextNames.map((name) => this.text(name).value));
        ModuleMemory.exports.ok_confirm(mask, ...lengths);
    },
};

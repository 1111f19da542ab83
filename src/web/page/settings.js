// The settings: kept in the page's local storage under the profile's key
// names with the program's name before them (so that another page of the
// same site cannot take them), and overridden for one visit by the
// address's query, which writes nothing. The module reads them by the
// profile's rules. What the browser will not keep stays for the visit.
const Settings = {
    Keys: ["Modes", "Location", "Rank", "Name", "Security"],
    Prefix: "orvane-kestrune.",
    // The query names them as the Linux hack's options do.
    QueryNames: { modes: "Modes", location: "Location", rank: "Rank", name: "Name", security: "Security" },
    // Enough for any value the profile reads (255 characters); a longer one is cut before it reaches the module.
    LongestQueryValue: 1024,
    memory: new Map(),   // what the browser would not keep, for this visit
    lost: false,         // a write since the last takeLoss() was refused

    storage() {
        try {
            return window.localStorage;
        } catch {
            return null;   // storage turned off for this page
        }
    },
    stored(key) {
        if (this.memory.has(key)) return this.memory.get(key);
        try {
            return this.storage().getItem(this.Prefix + key);
        } catch {
            return null;
        }
    },
    store(key, value) {
        try {
            this.storage().setItem(this.Prefix + key, value);
            this.memory.delete(key);
        } catch {
            this.memory.set(key, value);
            this.lost = true;
        }
    },
    // Whether a write was refused since the last call.
    takeLoss() {
        const lost = this.lost;
        this.lost = false;
        return lost;
    },
    // The first versions kept the bare key names: moved once, the old ones removed.
    moveOldKeys() {
        const storage = this.storage();
        if (!storage) return;
        for (const key of this.Keys) {
            let old = null;
            try {
                old = storage.getItem(key);
            } catch {
                return;
            }
            if (old === null) continue;
            try {
                if (storage.getItem(this.Prefix + key) === null) storage.setItem(this.Prefix + key, old);
                storage.removeItem(key);
            } catch {
                // Full or refused: the old value serves for the visit.
                if (!this.memory.has(key)) this.memory.set(key, old);
            }
        }
    },
    // The query's overrides: the first of repeated names counts.
    fromQuery(search) {
        const query = new URLSearchParams(search);
        const overrides = new Map();
        for (const [name, key] of Object.entries(this.QueryNames)) {
            const value = query.get(name);
            if (value !== null) overrides.set(key, value.slice(0, this.LongestQueryValue));
        }
        return overrides;
    },
    playsAtOnce(search) {
        return new URLSearchParams(search).has("play");
    },

    // Hands the module the stored keys, the overrides over them, and loads.
    giveToModule(overrides = new Map()) {
        const module = ModuleMemory.exports;
        module.ok_forget();
        for (const key of this.Keys) {
            const value = overrides.has(key) ? overrides.get(key) : this.stored(key);
            if (value === null) continue;
            const [keyLength, valueLength] = ModuleMemory.input(key, value);
            module.ok_give(keyLength, valueLength);
        }
        module.ok_load();
    },
    // host_store: what the module's Save writes.
    storeFromModule(keyPointer, keyLength, valuePointer, valueLength) {
        this.store(ModuleMemory.text(keyPointer, keyLength), ModuleMemory.text(valuePointer, valueLength));
    },
};

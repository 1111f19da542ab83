// The settings: kept in the page's local storage under the profile's key
// names, and overridden for one visit by the address's query, which writes
// nothing. The module reads them by the profile's rules.
const Settings = {
    Keys: ["Modes", "Location", "Rank", "Name", "Security"],
    // The query names them as the Linux hack's options do.
    QueryNames: { modes: "Modes", location: "Location", rank: "Rank", name: "Name", security: "Security" },
    // Enough for any value the profile reads (255 bytes); a longer one is cut before it reaches the module.
    LongestQueryValue: 1024,
    memory: new Map(),   // where the settings go when the browser keeps no storage for this page

    stored(key) {
        try {
            return window.localStorage.getItem(key);
        } catch {
            return this.memory.has(key) ? this.memory.get(key) : null;
        }
    },
    store(key, value) {
        try {
            window.localStorage.setItem(key, value);
        } catch {
            this.memory.set(key, value);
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

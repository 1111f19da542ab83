// Texts between the page and the module: UTF-8 in the module's memory.
// The bytes of a base64 text (the module and the font are kept as such in the page).
function bytesOfBase64(text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
}

const ModuleMemory = {
    exports: null,
    encoder: new TextEncoder(),

    bytes(pointer, length) {
        return new Uint8Array(this.exports.memory.buffer, pointer, length);
    },
    // A cut text may end inside a character: what is left of it is dropped.
    text(pointer, length) {
        return new TextDecoder("utf-8").decode(this.bytes(pointer, length), { stream: true });
    },
    // The text handed out by the last ok_screen_caption or ok_setting_text.
    handedOut(pointer) {
        return this.text(pointer, this.exports.ok_text_length());
    },
    // Writes the texts one after the other into the module's input and
    // returns their lengths in bytes; each is cut to fit, between characters.
    input(...texts) {
        const room = this.exports.ok_input_size();
        const each = Math.floor(room / texts.length);
        const encoded = texts.map((text) => this.wholeCharacters(this.encoder.encode(String(text)), each));
        const target = this.bytes(this.exports.ok_input(), room);
        let at = 0;
        for (const bytes of encoded) {
            target.set(bytes, at);
            at += bytes.length;
        }
        return encoded.map((bytes) => bytes.length);
    },
    // At most `room` bytes of UTF-8, never the first bytes of a character alone.
    wholeCharacters(bytes, room) {
        if (bytes.length <= room) return bytes;
        let end = room;
        while (end > 0 && (bytes[end] & 0xc0) === 0x80) --end;
        return bytes.subarray(0, end);
    },
};

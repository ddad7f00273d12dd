// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The core in the page: loaded from the WebAssembly that page-early.js
// compiled, and given the texts that a command reads.

// The core: its JavaScript, and its WebAssembly, which page-early.js has
// compiled. Instantiated at once where the browser allows it: the browser's
// asynchronous way ends in a task of its own, after the first frame.
function loadCore() {
  return new Promise((resolve, reject) => {
    globalThis
      .createTetraforCore({
        instantiateWasm(imports, receive) {
          globalThis.TETRAFOR_CORE.then((module) => {
            let instance;
            try {
              instance = new WebAssembly.Instance(module, imports);
            } catch (error) {
              if (!(error instanceof RangeError)) throw error;
              return WebAssembly.instantiate(module, imports).then((late) => receive(late, module));
            }
            receive(instance, module);
          }).catch(reject);
          return {};
        },
      })
      .then(resolve, reject);
  });
}

// Puts texts one after another in the core's text buffer, as UTF-8;
// returns their lengths in bytes.
const encoder = new TextEncoder();
function handTextsTo(core, texts) {
  const encoded = texts.map((text) => encoder.encode(text));
  const at = core._tetrafor_text_buffer(encoded.reduce((sum, e) => sum + e.length, 0));
  if (!at) throw new Error(t('unknownError'));
  let offset = at;
  for (const bytes of encoded) {
    core.HEAPU8.set(bytes, offset);
    offset += bytes.length;
  }
  return encoded.map((bytes) => bytes.length);
}

// Hands the ten texts that "kresli" reads to the core: the eight boxes, then
// the locale's signs.
function handBoxesTo(core, boxes) {
  const lengths = handTextsTo(core, [...boxes.map((b) => b.value), ...signs]);
  new Int32Array(core.HEAP32.buffer, core._tetrafor_length_buffer(), 10).set(lengths);
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The first script of the page: it compiles the core's WebAssembly, which the
// page carries in base64. TETRAFOR_CORE: the promise of the compiled module
// (web/page/core.js instantiates it).
//
// Compiled here and now, not in the background: a compilation that ends in a
// task of its own ends after the browser's first frame, 2 ms after the page
// has been read, while the core compiles in about 1 ms. A browser that will
// not compile a module this large on its main thread compiles it in the
// background.
'use strict';

globalThis.TETRAFOR_CORE = (() => {
  try {
    const text = document.getElementById('coreWasm').textContent.trim();
    let bytes;
    if (Uint8Array.fromBase64) {
      bytes = Uint8Array.fromBase64(text);
    } else {
      const binary = atob(text);
      bytes = new Uint8Array(binary.length);
      for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    }
    let compiled;
    try {
      compiled = Promise.resolve(new WebAssembly.Module(bytes));
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      compiled = WebAssembly.compile(bytes);
    }
    // Told by the page's start (web/page/start.js), when it is ready to tell it.
    compiled.catch(() => {});
    return compiled;
  } catch (error) {
    const failed = Promise.reject(error);
    failed.catch(() => {});
    return failed;
  }
})();

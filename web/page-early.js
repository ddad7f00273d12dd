// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The first script of the page: it starts on the core's WebAssembly, which
// the page carries compressed in base64, decompressing and compiling it
// while the browser reads the rest of the page. TETRAFOR_CORE: the promise of
// the compiled module (page.js instantiates it).
'use strict';

globalThis.TETRAFOR_CORE = (() => {
  try {
    const text = document.getElementById('coreWasm').textContent.trim();
    // Decoded natively where the browser can (a loop over atob's string
    // took 1.5 ms of the load).
    let packed;
    if (Uint8Array.fromBase64) {
      packed = Uint8Array.fromBase64(text);
    } else {
      const binary = atob(text);
      packed = new Uint8Array(binary.length);
      for (let i = 0; i < binary.length; ++i) packed[i] = binary.charCodeAt(i);
    }
    const wasm = new Response(new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate-raw')), {
      headers: { 'Content-Type': 'application/wasm' },
    });
    const compiled = WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(wasm)
      : wasm.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
    // Told by page.js, when it is ready to tell it.
    compiled.catch(() => {});
    return compiled;
  } catch (error) {
    const failed = Promise.reject(error);
    failed.catch(() => {});
    return failed;
  }
})();

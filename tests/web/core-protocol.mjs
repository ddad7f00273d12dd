// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The line protocol of core_interface_driver, spoken by the native driver
// (a child process) and, the same way, by the page's WebAssembly core loaded
// into node. Both answer each request line with one line.
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { createInterface } from 'node:readline';

const hex32 = (n) => (n >>> 0).toString(16).padStart(8, '0');

export function floatBitsHex(value) {
  const f = new Float32Array([value]);
  return hex32(new Uint32Array(f.buffer)[0]);
}

export function doubleBitsHex(value) {
  const d = new Float64Array([value]);
  const words = new Uint32Array(d.buffer);
  return hex32(words[1]) + hex32(words[0]);
}

export function hexUtf8(text) {
  const bytes = new TextEncoder().encode(text);
  return bytes.length ? Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('') : '-';
}

// The native core: one driver process, requests answered in order.
export function nativeCore(driver) {
  const child = spawn(driver, [], { stdio: ['pipe', 'pipe', 'inherit'] });
  const waiting = [];
  createInterface({ input: child.stdout }).on('line', (line) => waiting.shift().resolve(line));
  child.on('exit', (code) => {
    for (const w of waiting.splice(0)) w.reject(new Error(`${driver} ended (${code})`));
  });
  return {
    request(line) {
      return new Promise((resolve, reject) => {
        waiting.push({ resolve, reject });
        child.stdin.write(line + '\n');
      });
    },
    close() {
      child.stdin.end();
    },
  };
}

// The page's core, from the module the page embeds.
export async function wasmCore(modulePath) {
  const require = createRequire(import.meta.url);
  // Its WebAssembly beside it, handed over: node's fetch takes no paths.
  const wasmBinary = readFileSync(resolve(modulePath).replace(/\.js$/, '.wasm'));
  const core = await require(resolve(modulePath))({ wasmBinary });
  const corners = () => new Float32Array(core.HEAPF32.buffer, core._tetrafor_corner_buffer(), 8);
  const cornersLine = () => {
    core._tetrafor_read_corners();
    return Array.from(corners(), (v) => (Number.isNaN(v) ? 'nan' : floatBitsHex(v))).join(' ');
  };
  const doubleFromHex = (hex) => {
    const words = new Uint32Array([parseInt(hex.slice(8), 16), parseInt(hex.slice(0, 8), 16)]);
    return new Float64Array(words.buffer)[0];
  };
  const spans = (width, height, ratio) => {
    core._tetrafor_read_corners();
    const count = core._tetrafor_spans(width, height, doubleFromHex(ratio));
    const data = count > 0 ? new Int32Array(core.HEAP32.buffer, core._tetrafor_span_data(), 3 * count) : new Int32Array(0);
    return { count, data };
  };
  const table = JSON.parse(core.UTF8ToString(core._tetrafor_controls()));
  const kresliRow = table.controls.findIndex((c) => c.readsBoxes);
  const handlers = {
    controls() {
      return core.UTF8ToString(core._tetrafor_controls());
    },
    corners(...words) {
      const bits = new Uint32Array(words.map((w) => parseInt(w, 16)));
      corners().set(new Float32Array(bits.buffer));
      core._tetrafor_write_corners();
      return cornersLine();
    },
    read() {
      return cornersLine();
    },
    run(row) {
      const result = core._tetrafor_run(Number(row));
      return `${result} ${cornersLine()}`;
    },
    render(width, height, ratio) {
      const w = Number(width);
      const h = Number(height);
      const at = core._tetrafor_render(w, h, doubleFromHex(ratio));
      const box = Array.from(new Int32Array(core.HEAP32.buffer, core._tetrafor_box(), 4));
      let hash = 2166136261;
      if (at) {
        const pixels = new Uint32Array(core.HEAPU8.buffer, at, w * h);
        for (const p of pixels) hash = Math.imul(hash ^ p, 16777619) >>> 0;
      }
      return `${box.join(' ')} ${hex32(hash)}`;
    },
    texts(...words) {
      const parts = words.map((w) => (w === '-' ? new Uint8Array(0) : Uint8Array.from(w.match(/../g), (b) => parseInt(b, 16))));
      const total = parts.reduce((s, p) => s + p.length, 0);
      let at = core._tetrafor_text_buffer(total);
      const lengths = new Int32Array(core.HEAP32.buffer, core._tetrafor_length_buffer(), 10);
      parts.forEach((p, i) => {
        core.HEAPU8.set(p, at);
        at += p.length;
        lengths[i] = p.length;
      });
      return `${core._tetrafor_run(kresliRow)} ${cornersLine()}`;
    },
    spans(width, height, ratio) {
      const { count, data } = spans(Number(width), Number(height), ratio);
      let hash = 2166136261;
      for (const n of data) hash = Math.imul(hash ^ n, 16777619) >>> 0;
      return `${count} ${hex32(count > 0 ? hash : 0)}`;
    },
    dump(width, height, ratio) {
      return Array.from(spans(Number(width), Number(height), ratio).data).join(' ');
    },
    placement(width, height) {
      return String(core._tetrafor_placement(Number(width), Number(height)));
    },
  };
  return {
    core,
    async request(line) {
      const [name, ...words] = line.split(' ');
      return handlers[name] ? handlers[name](...words) : `error: unknown request ${name}`;
    },
    close() {},
  };
}

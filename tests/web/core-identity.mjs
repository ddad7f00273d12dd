// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The page's WebAssembly core gives the same bits as the native core: the
// corners after every step of many random sequences from many random shapes
// (ordinary, huge, tiny, infinite and NaN corners), "kresli" on random texts
// with the partial update on a refused one, and the spans at many device
// pixel ratios, odd ones included.
//
// node core-identity.mjs DRIVER CORE_MODULE [SHAPES]
import { doubleBitsHex, floatBitsHex, hexUtf8, nativeCore, wasmCore } from './core-protocol.mjs';

const [driver, modulePath, shapesArg] = process.argv.slice(2);
const shapes = Number(shapesArg || 4000);

let state = 0x7e7a4f0a;
function next() {
  // xorshift32: the same cases on every run
  state ^= state << 13;
  state ^= state >>> 17;
  state ^= state << 5;
  return state >>> 0;
}
const below = (n) => next() % n;
const pick = (list) => list[below(list.length)];

const SPECIAL = [0, -0, Infinity, -Infinity, NaN, 3.4028234663852886e38, 1e-45, 16777217, -16777216, 0.5, 1e30];
function coordinate() {
  switch (below(5)) {
    case 0: return below(3001) - 1000;
    case 1: return (next() / 2 ** 32 - 0.5) * 2e4;
    case 2: return new Float32Array(new Uint32Array([next()]).buffer)[0];
    case 3: return pick(SPECIAL);
    default: return (next() / 2 ** 32) * 600;
  }
}
const RATIOS = [1, 1.25, 1.5, 2, 3, 0.7, 1.1, 2.75, 1 / 64, 4];
const ALPHABET = ['0', '1', '2', '5', '9', '-', '+', ' ', '\t', 'x', '\u2212', '\u200e', '\u00a0', '.', '\u0663'];
function text() {
  switch (below(6)) {
    case 0: return String(below(4001) - 2000);
    case 1: return pick(['2147483647', '-2147483648', '2147483648', '-2147483649', '99999999999999999999', ' 12 ', '+7', '']);
    case 2: return '\u2212' + below(500);
    default: return Array.from({ length: below(8) }, () => pick(ALPHABET)).join('');
  }
}
const SIGNS = [['-', '+'], ['\u2212', '+'], ['\u200e-', '\u200e+'], ['\u061c-', '\u061c+']];

// The table's rows, from the native core: every row with a command that
// reads no box, and those that do nothing (without a command, or outside).
const native = nativeCore(driver);
const { controls } = JSON.parse(await native.request('controls'));
const [{ width: W, height: H }] = controls; // the canvas
const STEP_ROWS = controls.flatMap((c, row) => (c.command && !c.readsBoxes ? [row] : []));
const IDLE_ROWS = [-1, controls.length, ...controls.flatMap((c, row) => (c.command ? [] : [row]))];

const requests = ['controls'];
for (let shape = 0; shape < shapes; ++shape) {
  if (below(4) === 0) {
    const signs = pick(SIGNS);
    const texts = Array.from({ length: 8 }, () => (below(3) ? String(below(700) - 50) : text()));
    requests.push(`texts ${[...texts, ...signs].map(hexUtf8).join(' ')}`);
  } else {
    requests.push(`corners ${Array.from({ length: 8 }, () => floatBitsHex(coordinate())).join(' ')}`);
  }
  // The rows of the commands that read no box, now and then a row without a
  // command or outside the table.
  for (let steps = below(40); steps > 0; --steps) requests.push(`run ${below(20) ? pick(STEP_ROWS) : pick(IDLE_ROWS)}`);
  const ratio = pick(RATIOS);
  if (below(8) === 0) requests.push(`render ${Math.round(W * ratio)} ${Math.round(H * ratio)} ${doubleBitsHex(ratio)}`);
  requests.push(`spans ${Math.round(W * ratio)} ${Math.round(H * ratio)} ${doubleBitsHex(ratio)}`);
  requests.push(`placement ${W} ${H}`);
  // Ratios as a browser might report them, however odd: the core rounds them.
  if (below(10) === 0) requests.push(`spans ${W} ${H} ${doubleBitsHex(pick([coordinate(), next() / 2 ** 28, -1, 1e300]))}`);
}

const wasm = await wasmCore(modulePath);
const [expected, got] = await Promise.all([
  Promise.all(requests.map((r) => native.request(r))),
  (async () => {
    const answers = [];
    for (const r of requests) answers.push(await wasm.request(r));
    return answers;
  })(),
]);
native.close();

let differences = 0;
for (let i = 0; i < requests.length; ++i) {
  if (expected[i] === got[i]) continue;
  if (++differences <= 5) {
    console.log(`FAIL: request ${i}: ${requests[i]}\n  native: ${expected[i]}\n  wasm:   ${got[i]}`);
  }
}
const refused = expected.filter((a, i) => requests[i].startsWith('texts') && !a.startsWith('0 ')).length;
const drawn = expected.filter((a, i) => requests[i].startsWith('spans') && !a.startsWith('0 ')).length;
console.log(`${requests.length} requests (${refused} texts refused, ${drawn} shapes with pixels): ${differences} differ`);
process.exit(differences ? 1 : 0);

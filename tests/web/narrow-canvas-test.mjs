// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The canvas of the narrow layout on every narrow room, at the fractional
// device ratios of phones, tablets and zoomed laptops, where a browser test
// sees only a few emulated devices: never wider or taller than its room (a
// sideways scroll, a lost column), one canvas pixel on one device pixel in a
// box of whole CSS pixels, as large as fits, centred in its row.
//
//   node narrow-canvas-test.mjs web/page/canvas-view.js
import fs from 'node:fs';
import vm from 'node:vm';

const [source] = process.argv.slice(2);
const page = { matchMedia: () => ({ matches: true, addEventListener() {} }), layout: { width: 832 } };
vm.createContext(page);
vm.runInContext(fs.readFileSync(source, 'utf8'), page, { filename: source });

// The canvas's units (the window's canvas), the ratios learners' screens
// have, and rooms from a small phone's to just narrower than the window.
const UNITS = { width: 552, height: 528 };
const RATIOS = [1, 1.1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.625, 2.75, 3, 3.5, 4];
const WIDTHS = Array.from({ length: 832 - 240 }, (_, i) => 240 + i);
const HEIGHTS = [300, 333, 360, 412, 480, 517.5, 600, 640, 700.25, 844, 1000];

// The fewest CSS pixels that are whole device pixels at the ratio.
function step(device) {
  for (let css = 1; ; ++css) if (Math.abs(css * device - Math.round(css * device)) < 1e-6) return css;
}

const faults = new Map();
function fault(kind, what) {
  if (!faults.has(kind)) faults.set(kind, { count: 0, first: what });
  faults.get(kind).count += 1;
}

let rooms = 0;
for (const device of RATIOS) {
  for (const wide of WIDTHS) {
    for (const tall of HEIGHTS) {
      ++rooms;
      const got = page.narrowCanvas(UNITS, device, wide, tall);
      const where = `${wide} x ${tall} CSS px at ${device}: ${JSON.stringify(got)}`;
      const { box } = got;
      if (box.width > wide || box.height > tall) fault('larger than its room', where);
      if (!Number.isInteger(box.width) || !Number.isInteger(box.height)) fault('a box not of whole CSS pixels', where);
      const deviceWidth = box.width * device;
      const deviceHeight = box.height * device;
      if (Math.abs(deviceWidth - Math.round(deviceWidth)) > 1e-6 || Math.abs(deviceHeight - Math.round(deviceHeight)) > 1e-6)
        fault('a box not of whole device pixels', where);
      if (got.width > Math.round(deviceWidth) || got.height > Math.round(deviceHeight)) fault('a picture larger than its box', where);
      if (got.width !== Math.round(UNITS.width * got.ratio) || got.height !== Math.round(UNITS.height * got.ratio))
        fault('a picture not the canvas at its ratio', where);
      if (!(got.ratio > 0) || !Number.isInteger(got.ratio * 64)) fault('a ratio not a whole 64th', where);
      // As large as fits, short of a 64th of a device pixel per unit and
      // of the box's rounding to whole pixels.
      const fits = Math.min(wide, (tall * UNITS.width) / UNITS.height);
      if (got.width / device < fits - UNITS.width / 64 / device - step(device)) fault('smaller than fits', where);
      const right = wide - box.width - got.left;
      if (!Number.isInteger(got.left) || got.left < 0 || Math.abs(got.left - right) > 1) fault('not centred in its row', where);
    }
  }
}

for (const [kind, { count, first }] of faults) console.log(`FAIL ${kind}: ${count} of ${rooms} rooms, first ${first}`);
if (faults.size) process.exit(1);
console.log(`ok   ${rooms} rooms at ${RATIOS.length} ratios`);

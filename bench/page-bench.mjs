// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The page in headless Chromium: a whole command, from the click handler to
// the pixels on the canvas (read back, so they are there), at device pixel
// ratio 1 and 2; the load from file:// until the page takes commands; and
// the file's size. Prints medians.
//
// node bench/page-bench.mjs PAGE [LOADS]
import { statSync } from 'node:fs';
import { launch, fileUrl } from '../tests/web/browser.mjs';

const [pagePath, loadsArg] = process.argv.slice(2);
const loads = Number(loadsArg || 21);
const median = (values) => {
  const v = [...values].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};

// In the page: rounds of `count` commands, "doprava" and "dolava" in turn
// after one "kresli", each followed by reading one canvas pixel back. Timed
// per round, since the page's clock is coarse.
function commandRounds(count, rounds) {
  const canvas = document.getElementById('pictureBox1');
  const context = canvas.getContext('2d');
  const right = document.getElementById('button2');
  const left = document.getElementById('button1');
  document.getElementById('Kresli_B').click();
  const perCommand = [];
  for (let r = 0; r < rounds; ++r) {
    const start = performance.now();
    for (let i = 0; i < count; ++i) {
      (i % 2 ? left : right).click();
      context.getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1);
    }
    perCommand.push(((performance.now() - start) * 1000) / count);
  }
  return perCommand;
}

const browser = await launch('chromium');
try {
  const url = fileUrl(pagePath);
  for (const ratio of [1, 2]) {
    const page = await browser.newPage();
    await page.setViewport({ width: 900, height: 700, deviceScaleFactor: ratio });
    await page.goto(url);
    await page.waitForSelector('body[data-ready]');
    await page.evaluate(commandRounds, 200, 3); // warm up
    const perCommand = await page.evaluate(commandRounds, 500, 9);
    console.log(`whole command, starting square, ratio ${ratio}: ${median(perCommand).toFixed(1)} us (median of 9 rounds of 500)`);
    await page.close();
  }

  const ready = [];
  const page = await browser.newPage();
  await page.setViewport({ width: 900, height: 700, deviceScaleFactor: 1 });
  for (let i = 0; i < loads; ++i) {
    await page.goto(url);
    await page.waitForSelector('body[data-ready]');
    ready.push(await page.evaluate(() => performance.getEntriesByName('tetrafor-ready')[0].startTime));
  }
  console.log(`load from file:// to taking commands: ${median(ready).toFixed(1)} ms (median of ${loads} loads; ${Math.min(...ready).toFixed(1)}-${Math.max(...ready).toFixed(1)})`);
  await page.close();
} finally {
  await browser.close();
}
console.log(`file size: ${statSync(pagePath).size} bytes`);

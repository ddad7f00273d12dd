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
// after one "kresli", timed per round, since the page's clock is coarse.
// With `readBack`, each command is followed by reading one canvas pixel
// back, which proves its pixels are there; without, a command ends when the
// canvas has taken them (putImageData has returned). `floor` clicks
// "button10" instead, which has no handler: what a click costs the browser
// before any handler of ours runs.
function commandRounds(count, rounds, readBack, floor) {
  const canvas = document.getElementById('pictureBox1');
  const context = canvas.getContext('2d');
  const right = document.getElementById(floor ? 'button10' : 'button2');
  const left = document.getElementById(floor ? 'button10' : 'button1');
  document.getElementById('Kresli_B').click();
  const perCommand = [];
  for (let r = 0; r < rounds; ++r) {
    const start = performance.now();
    for (let i = 0; i < count; ++i) {
      (i % 2 ? left : right).click();
      if (readBack) context.getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1);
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
    await page.evaluate(commandRounds, 200, 3, true, false); // warm up
    const figures = {};
    for (const [name, readBack, floor] of [['click to pixels', false, false], ['and one pixel read back', true, false], ['click alone (button10)', false, true]]) {
      figures[name] = median(await page.evaluate(commandRounds, 500, 15, readBack, floor));
    }
    const handler = figures['click to pixels'] - figures['click alone (button10)'];
    console.log(
      `ratio ${ratio}, medians of 15 rounds of 500 commands: ` +
        Object.entries(figures).map(([name, us]) => `${name} ${us.toFixed(1)} us`).join(', ') +
        `; from the handler to the pixels ${handler.toFixed(1)} us`
    );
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

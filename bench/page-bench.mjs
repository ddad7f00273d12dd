// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The page in headless Chromium: a whole command, from the click handler to
// the pixels on the canvas (read back, so they are there), at device pixel
// ratio 1 and 2, beside a plain page's fill (below); the load from file:// until the page takes commands and
// until its first paint, side by side with a plain page (the same window
// with a canvas 2D fill and no core), loaded in turn in the same browser;
// the same for the hosted folder (SITE, by default site/ beside PAGE) from
// a web server on 127.0.0.1, at a first visit (a new profile: the worker
// installs) and at the next one (the second lesson), the plain page from
// the same server, and the hosted page once more without its worker (so
// without offline use: what the worker costs a load); and the file's size.
// Prints medians.
//
// node bench/page-bench.mjs PAGE [LOADS] [SITE]
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join } from 'node:path';
import { launch, fileUrl } from '../tests/web/browser.mjs';

const [pagePath, loadsArg, siteArg] = process.argv.slice(2);
const sitePath = siteArg || join(dirname(pagePath), 'site');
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
// before any handler of ours runs. `plain`: the plain page's "kresli", its
// only command.
function commandRounds(count, rounds, readBack, floor, plain) {
  const canvas = document.getElementById('pictureBox1');
  const context = canvas.getContext('2d');
  const right = document.getElementById(plain ? 'Kresli_B' : floor ? 'button10' : 'button2');
  const left = document.getElementById(plain ? 'Kresli_B' : floor ? 'button10' : 'button1');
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
  // The plain page: the page's own style and controls, a script that fills
  // the polygon with the canvas's 2D context at the device's pixels, nothing
  // else; its command is that fill, on "kresli".
  // (Made from TETRAFOR_PLAIN_FROM when set: a page of before its controls
  // were in the HTML is held beside the same plain page as today's.)
  const html = readFileSync(process.env.TETRAFOR_PLAIN_FROM || pagePath, 'utf8');
  const style = /<style>[\s\S]*?<\/style>/.exec(html)[0];
  const window = /<main id="Form1"[\s\S]*?<\/main>/.exec(html)[0];
  const plainDir = mkdtempSync(join(tmpdir(), 'tetrafor-plain-'));
  const plainPath = join(plainDir, 'plain.html');
  writeFileSync(
    plainPath,
    `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Form1</title>${style}</head><body>${window}<script>
const canvas = document.getElementById('pictureBox1');
// One canvas pixel on one device pixel, as any page that draws crisply does.
const ratio = window.devicePixelRatio || 1;
canvas.width = Math.round(canvas.width * ratio);
canvas.height = Math.round(canvas.height * ratio);
const context = canvas.getContext('2d');
context.scale(ratio, ratio);
const boxes = ['A_X', 'A_Y', 'B_X', 'B_Y', 'C_X', 'C_Y', 'D_X', 'D_Y'].map((id) => document.getElementById(id));
document.getElementById('Kresli_B').addEventListener('click', () => {
  const v = boxes.map((b) => Number(b.value));
  context.fillStyle = '#fff';
  context.fillRect(0, 0, canvas.width / ratio, canvas.height / ratio);
  context.fillStyle = '#f00';
  context.beginPath();
  context.moveTo(v[0], v[1]);
  for (let i = 2; i < 8; i += 2) context.lineTo(v[i], v[i + 1]);
  context.fill('evenodd');
});
document.body.dataset.ready = 'true';
performance.mark('tetrafor-ready');
</script></body></html>`
  );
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
    // The plain page's fill, in the same browser, each command read back.
    await page.goto(fileUrl(plainPath));
    await page.waitForSelector('body[data-ready]');
    await page.evaluate(commandRounds, 200, 3, true, false, true); // warm up
    const plain = median(await page.evaluate(commandRounds, 500, 15, true, false, true));
    const ours = figures['and one pixel read back'];
    console.log(
      `ratio ${ratio}, medians of 15 rounds of 500 commands: ` +
        Object.entries(figures).map(([name, us]) => `${name} ${us.toFixed(1)} us`).join(', ') +
        `; from the handler to the pixels ${handler.toFixed(1)} us; ` +
        `the plain page's fill, read back, ${plain.toFixed(1)} us: ratio ${(ours / plain).toFixed(2)}`
    );
    await page.close();
  }

  const figures = { page: { ready: [], paint: [] }, plain: { ready: [], paint: [] } };
  const page = await browser.newPage();
  await page.setViewport({ width: 900, height: 700, deviceScaleFactor: 1 });
  for (let i = 0; i < loads; ++i) {
    for (const [name, path] of [['page', pagePath], ['plain', plainPath]]) {
      await page.goto(fileUrl(path));
      await page.waitForSelector('body[data-ready]');
      await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
      const [ready, paint] = await page.evaluate(() => [
        performance.getEntriesByName('tetrafor-ready')[0].startTime,
        performance.getEntriesByName('first-contentful-paint')[0].startTime,
      ]);
      figures[name].ready.push(ready);
      figures[name].paint.push(paint);
    }
  }
  const range = (v) => `${Math.min(...v).toFixed(1)}-${Math.max(...v).toFixed(1)}`;
  for (const what of ['ready', 'paint']) {
    const [ours, plain] = [median(figures.page[what]), median(figures.plain[what])];
    console.log(
      `load from file:// to ${what === 'ready' ? 'taking commands' : 'the first paint'}: ${ours.toFixed(1)} ms ` +
        `(${range(figures.page[what])}), the plain page ${plain.toFixed(1)} ms (${range(figures.plain[what])}); ` +
        `ratio ${(ours / plain).toFixed(2)} (medians of ${loads} loads each, in turn)`
    );
  }
  await page.close();

  // The hosted folder, as a school's web server gives it: each file with
  // its validator, asked again at every load (no-cache) and answered 304
  // when it has not changed.
  if (existsSync(sitePath)) {
    const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.png': 'image/png', '.svg': 'image/svg+xml',
      '.webmanifest': 'application/manifest+json' };
    const server = createServer((request, response) => {
      const path = new URL(request.url, 'http://127.0.0.1').pathname;
      const folder = /^\/(plain|site|bare)\//.exec(path);
      if (!folder) return response.writeHead(404).end();
      const [root, rest] = folder[1] === 'plain' ? [plainDir, 'plain.html'] : [sitePath, path.slice(folder[0].length) || 'index.html'];
      const file = join(root, rest);
      if (!existsSync(file)) return response.writeHead(404).end();
      const stat = statSync(file);
      const tag = `"${stat.size}-${stat.mtimeMs}"`;
      const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: tag };
      if (request.headers['if-none-match'] === tag) return response.writeHead(304, headers).end();
      // Without the manifest the page registers no worker.
      const body = folder[1] === 'bare' && rest === 'index.html' ? readFileSync(file, 'utf8').replace(/<link rel="manifest"[^>]*>/, '') : readFileSync(file);
      response.writeHead(200, headers).end(body);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const base = `http://127.0.0.1:${server.address().port}`;
    // Each page the server gives, by its folder there.
    const folders = { page: 'site', bare: 'bare', plain: 'plain' };
    const hosted = Object.fromEntries(Object.keys(folders).map((name) => [name, { first: [], repeat: [] }]));
    const readyAt = (tab) =>
      tab.waitForSelector('body[data-ready]').then(() => tab.evaluate(() => performance.getEntriesByName('tetrafor-ready')[0].startTime));
    try {
      for (let i = 0; i < loads; ++i) {
        for (const [name, folder] of Object.entries(folders)) {
          const url = `${base}/${folder}/`;
          const visitor = await browser.createBrowserContext();
          const tab = await visitor.newPage();
          await tab.setViewport({ width: 900, height: 700, deviceScaleFactor: 1 });
          await tab.goto(url);
          hosted[name].first.push(await readyAt(tab));
          if (name === 'page') await tab.waitForFunction(() => navigator.serviceWorker.controller !== null);
          await tab.goto(url);
          hosted[name].repeat.push(await readyAt(tab));
          await visitor.close();
        }
      }
    } finally {
      server.close();
    }
    for (const [visit, words] of [['first', 'a first visit'], ['repeat', 'the next visit (the second lesson)']]) {
      const { page: ours, bare, plain } = Object.fromEntries(Object.keys(folders).map((name) => [name, median(hosted[name][visit])]));
      console.log(
        `load of the hosted folder at ${words}, to taking commands: ${ours.toFixed(1)} ms (${range(hosted.page[visit])}), ` +
          `the plain page ${plain.toFixed(1)} ms (${range(hosted.plain[visit])}); ratio ${(ours / plain).toFixed(2)}; ` +
          `without its worker ${bare.toFixed(1)} ms (${range(hosted.bare[visit])}), ratio ${(bare / plain).toFixed(2)} ` +
          `(medians of ${loads} loads each, in turn)`
      );
    }
  }
  rmSync(plainDir, { recursive: true, force: true });
} finally {
  await browser.close();
}
console.log(`file size: ${statSync(pagePath).size} bytes`);

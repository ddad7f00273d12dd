// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The page in a real browser, driven by real clicks and keys. After every
// command the canvas is read back, device pixel by device pixel, and held to
// the picture that the native core gives for the same commands: red where its
// spans are, and elsewhere white after a clear or the window's own colour
// (an untouched canvas) before one. Each case starts from a fresh page.
//
// node page-test.mjs chromium|firefox|webkit PAGE DRIVER [--ratios=1,2]
//   [--locale=C] [--browser-language=C] [--site=DIR] [CASE-NAME-PART]
// --ratios: the device pixel ratios to run the cases at; --locale: the
// browser's process locale (WebKit takes its language from it), and
// --browser-language what the browser must then say it is; --site: the
// folder for a web server, for the hosted cases.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { inflateSync } from 'node:zlib';
import { extname, join } from 'node:path';
import { tmpdir } from 'node:os';
import { launch, fileUrl } from './browser.mjs';
import { doubleBitsHex, hexUtf8, nativeCore } from './core-protocol.mjs';
import { launchWebKit } from './webdriver.mjs';

const options = Object.fromEntries(
  process.argv.slice(2).filter((a) => a.startsWith('--')).map((a) => a.slice(2).split('='))
);
const [browserName, pagePath, driver, only] = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const RATIOS = (options.ratios || '1,2').split(',').map(Number);
const webkit = browserName === 'webkit';
// The window, from the native core's table of controls (core/ControlTable.h):
// its rows in tab order, the canvas first.
const core = nativeCore(driver);
const TABLE = JSON.parse(await core.request('controls'));
const ROWS = new Map(TABLE.controls.map((c, row) => [c.name, { ...c, row }]));
const CANVAS = TABLE.controls.find((c) => c.kind === 'canvas');
const BOXES = TABLE.controls.filter((c) => c.kind === 'box').sort((a, b) => a.box - b.box).map((c) => c.name);
const START = BOXES.map((name) => ROWS.get(name).text);
// The key code a US keyboard sends for each shortcut's key, and its control.
const keyCode = (key) => (/^[A-Z]$/.test(key) ? 'Key' + key : /^[0-9]$/.test(key) ? 'Digit' + key : 'Arrow' + key);
const SHORTCUT = Object.fromEntries(TABLE.controls.filter((c) => c.shortcut).map((c) => [keyCode(c.key), c.name]));
const TAB_ORDER = TABLE.controls.filter((c) => c.kind !== 'canvas').map((c) => c.name);
const BUTTONS = TABLE.controls.filter((c) => c.kind === 'button').map((c) => c.name);

// What the page should show, kept by the native core.
class Expected {
  // `device`: device pixels per CSS pixel; the canvas's own ratio is
  // `ratio` device pixels per canvas unit (the same in the window's layout).
  constructor(core, ratio, signs, device = ratio) {
    this.core = core;
    this.ratio = ratio;
    this.device = device;
    this.signs = signs;
    this.width = Math.round(CANVAS.width * ratio);
    this.height = Math.round(CANVAS.height * ratio);
    this.background = 'none';
    this.fills = new Map(); // corners → spans
    this.texts = [...START];
    this.ended = false;
  }
  async reset() {
    await this.core.request('corners 0 0 0 0 0 0 0 0');
  }
  // The same picture drawn at another ratio (a new screen, a turned phone).
  async at(ratio, device = ratio) {
    const moved = new Expected(this.core, ratio, this.signs, device);
    moved.background = this.background;
    moved.texts = [...this.texts];
    for (const corners of this.fills.keys()) {
      await moved.core.request(`corners ${corners}`);
      await moved.fill();
    }
    return moved;
  }
  clear() {
    this.background = 'white';
    this.fills.clear();
  }
  async fill() {
    const corners = await this.core.request('read');
    if (this.fills.has(corners)) return;
    const dump = await this.core.request(`dump ${this.width} ${this.height} ${doubleBitsHex(this.ratio)}`);
    this.fills.set(corners, dump ? dump.split(' ').map(Number) : []);
  }
  async command(name) {
    const control = ROWS.get(name);
    if (this.ended || !control.command) return null;
    if (!control.clears) return this.fill();
    this.clear();
    if (control.readsBoxes) {
      const answer = await this.core.request(`texts ${[...this.texts, ...this.signs].map(hexUtf8).join(' ')}`);
      const code = Number(answer.split(' ')[0]);
      if (code !== 0) return code;
      return this.fill();
    }
    await this.core.request(`run ${control.row}`);
    return this.fill();
  }
  // Red runs per row, merged as the eye sees them.
  redRuns() {
    const rows = new Map();
    for (const spans of this.fills.values()) {
      for (let i = 0; i < spans.length; i += 3) {
        if (!rows.has(spans[i])) rows.set(spans[i], []);
        rows.get(spans[i]).push([spans[i + 1], spans[i + 2]]);
      }
    }
    const runs = [];
    for (const y of [...rows.keys()].sort((a, b) => a - b)) {
      const pieces = rows.get(y).sort((a, b) => a[0] - b[0]);
      let [x0, x1] = pieces[0];
      for (const [a, b] of pieces.slice(1)) {
        if (a <= x1) x1 = Math.max(x1, b);
        else {
          runs.push(y, x0, x1);
          [x0, x1] = [a, b];
        }
      }
      runs.push(y, x0, x1);
    }
    return runs;
  }
}

// The canvas read back: its picture's size (its pixels from the top left;
// in the narrow layout a few more may fill its box to whole CSS pixels,
// which must stay transparent), the red runs of each row, and how many
// pixels are white, untouched (transparent) or anything else.
function readCanvas() {
  const canvas = document.getElementById('pictureBox1');
  const [width, height] = (canvas.dataset.picture || `${canvas.width} ${canvas.height}`).split(' ').map(Number);
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  const words = new Uint32Array(data.buffer);
  const runs = [];
  let white = 0;
  let clear = 0;
  let other = 0;
  let beyond = 0;
  for (let y = 0; y < canvas.height; ++y) {
    let start = -1;
    for (let x = 0; x <= canvas.width; ++x) {
      const w = x < canvas.width ? words[y * canvas.width + x] : 0;
      if (y >= height || x >= width) {
        if (x < canvas.width && w !== 0) ++beyond;
        if (x !== width) continue;
      }
      const red = x < width && w === 0xff0000ff;
      if (red && start < 0) start = x;
      if (!red && start >= 0) {
        runs.push(y, start, x);
        start = -1;
      }
      if (x >= width || red) continue;
      if (w === 0xffffffff) ++white;
      else if (w === 0) ++clear;
      else ++other;
    }
  }
  const box = canvas.getBoundingClientRect();
  return {
    width, height, bitmapWidth: canvas.width, bitmapHeight: canvas.height,
    cssWidth: box.width, cssHeight: box.height, runs, white, clear, other, beyond,
  };
}

class Session {
  constructor(page, expected, label) {
    this.page = page;
    this.expected = expected;
    this.label = label;
    this.failures = [];
    this.checks = 0;
  }
  fail(message) {
    this.failures.push(`${this.label}: ${message}`);
  }
  async checkCanvas(after) {
    ++this.checks;
    const got = await this.page.evaluate(readCanvas);
    const e = this.expected;
    if (got.width !== e.width || got.height !== e.height) {
      return this.fail(`after ${after}: canvas holds ${got.width} x ${got.height} device pixels, not ${e.width} x ${e.height}`);
    }
    // One canvas pixel on one device pixel: drawn at the canvas's own ratio,
    // not scaled by the browser; its box no more than a few CSS pixels
    // larger than its picture, and nothing drawn there.
    const cssWidth = got.bitmapWidth / e.device;
    const cssHeight = got.bitmapHeight / e.device;
    if (Math.abs(got.cssWidth - cssWidth) > 0.02 || Math.abs(got.cssHeight - cssHeight) > 0.02) {
      this.fail(`after ${after}: canvas is ${got.cssWidth} x ${got.cssHeight} CSS pixels, not ${cssWidth} x ${cssHeight}`);
    }
    const spare = Math.max(got.bitmapWidth - e.width, got.bitmapHeight - e.height) / e.device;
    if (spare < 0 || spare >= 16 || got.beyond) {
      this.fail(`after ${after}: the canvas's box is ${got.bitmapWidth} x ${got.bitmapHeight} device pixels around a picture of ` +
        `${e.width} x ${e.height}, ${got.beyond} pixels drawn outside it`);
    }
    const want = e.redRuns();
    if (want.join() !== got.runs.join()) {
      let i = 0;
      while (i < want.length && want[i] === got.runs[i]) ++i;
      i -= i % 3;
      this.fail(
        `after ${after}: red pixels differ from row ${Math.min(want[i] ?? Infinity, got.runs[i] ?? Infinity)}: ` +
          `want [${want.slice(i, i + 6)}] got [${got.runs.slice(i, i + 6)}] (${want.length / 3} vs ${got.runs.length / 3} runs)`
      );
    }
    const rest = got.width * got.height - want.reduce((sum, v, i) => (i % 3 === 2 ? sum + v - want[i - 1] : sum), 0);
    const wantWhite = e.background === 'white' ? rest : 0;
    if (got.other || got.white !== wantWhite || got.clear !== rest - wantWhite) {
      this.fail(`after ${after}: ${got.white} white, ${got.clear} untouched and ${got.other} other pixels; want ${wantWhite} white`);
    }
  }
  async command(name, how = 'click') {
    const code = await this.expected.command(name);
    if (how === 'click') await this.page.click(`#${name}`);
    else if (how === 'tap') await this.page.tap(`#${name}`);
    else if (how === 'Space' || how === 'Enter') await this.page.keyboard.press(how); // on the focused button
    else {
      await this.page.keyboard.down('Alt');
      await this.page.keyboard.press(how);
      await this.page.keyboard.up('Alt');
    }
    await this.checkCanvas(`${name} (${how})`);
    const open = await this.page.$eval('#errorReport', (d) => d.open);
    if (open !== Boolean(code)) this.fail(`after ${name}: the error report is ${open ? '' : 'not '}open`);
    return code;
  }
  async type(box, text) {
    this.expected.texts[BOXES.indexOf(box)] = text;
    await this.page.click(`#${box}`);
    await this.page.keyboard.down('Control');
    await this.page.keyboard.press('KeyA');
    await this.page.keyboard.up('Control');
    await this.page.keyboard.press('Backspace');
    if (text) await this.page.keyboard.type(text);
    const value = await this.page.$eval(`#${box}`, (b) => b.value);
    if (value !== text) this.fail(`${box} holds ${JSON.stringify(value)} after typing ${JSON.stringify(text)}`);
  }
  async report() {
    return this.page.evaluate(() => ({
      open: document.getElementById('errorReport').open,
      text: document.getElementById('errorText').textContent,
      details: document.getElementById('errorDetails').textContent,
      focused: document.activeElement && document.activeElement.id,
    }));
  }
  async focus() {
    return this.page.evaluate(() => {
      const a = document.activeElement;
      return { id: a && a.id, start: a && a.selectionStart, end: a && a.selectionEnd, length: a && a.value && a.value.length };
    });
  }
  // Waits, briefly, for what the page does after a dialog closes, which it
  // learns from an event that follows the click.
  async settle(predicate, ...args) {
    await this.page.waitForFunction(predicate, { timeout: 10000 }, ...args).catch(() => {});
  }
  expect(condition, message) {
    ++this.checks;
    if (!condition) this.fail(message);
  }
}

const flow = (...names) => async (s) => {
  for (const name of names) await s.command(name);
};

const CASES = [
  {
    name: 'the starting square, moved right and up',
    run: async (s) => {
      if (options.locale) {
        // The browser's own language under that locale, which Intl may refuse.
        const { said, lang } = await s.page.evaluate(() => ({ said: navigator.language, lang: document.documentElement.lang }));
        console.log(`  ${browserName} under ${options.locale} says its language is ${JSON.stringify(said)}`);
        s.expect(lang === 'en', `under ${options.locale} the page's language is ${lang}`);
        const want = options['browser-language'];
        s.expect(!want || said === want, `under ${options.locale} the browser said ${said}, not ${want}: this run tests less`);
      }
      await s.checkCanvas('loading');
      await flow('Kresli_B', 'button2', 'button4')(s);
      // What a screen reader is told, once the commands have ended.
      const told = 'Wholly on the canvas. A at 103, 97, B at 203, 97, C at 203, 197, D at 103, 197. Width 100, height 100.';
      await s.settle((t) => document.getElementById('shapeDescription').textContent.trim() === t, told);
      const description = await s.page.evaluate(() => ({
        live: document.getElementById('shapeDescription').textContent.trim(),
        canvas: document.getElementById('pictureBox1').getAttribute('aria-description'),
      }));
      s.expect(description.live === told && description.canvas === told, `the shape is told as ${JSON.stringify(description)}`);
    },
  },
  {
    name: 'nothing is said at load; Alt+W says the shape again, from anywhere',
    run: async (s) => {
      const live = () => s.page.$eval('#shapeDescription', (e) => e.textContent);
      const atLoad = await live();
      s.expect(atLoad === '', `at load the live region says ${JSON.stringify(atLoad)}`);
      await flow('Kresli_B', 'button5')(s);
      const turned = 'Wholly on the canvas. A at 100, 100, B at 195 point 1, 130 point 9, C at 164 point 2, 226, D at 69 point 1, 195 point 1. Width 126, height 126.';
      await s.settle((t) => document.getElementById('shapeDescription').textContent.trim() === t, turned);
      // Said again: a change of the live region's text.
      await s.page.evaluate(() => {
        window.liveChanges = [];
        new MutationObserver(() => window.liveChanges.push(document.getElementById('shapeDescription').textContent.trim())).observe(
          document.getElementById('shapeDescription'),
          { childList: true, characterData: true, subtree: true }
        );
      });
      await s.page.click('#B_Y');
      await s.page.keyboard.down('Alt');
      await s.page.keyboard.press('KeyW');
      await s.page.keyboard.up('Alt');
      await s.settle((t) => window.liveChanges.includes(t), turned);
      const changes = await s.page.evaluate(() => window.liveChanges);
      s.expect(changes.length >= 1 && changes.at(-1) === turned, `Alt+W: the live region went ${JSON.stringify(changes)}`);
      const value = await s.page.$eval('#B_Y', (b) => b.value);
      s.expect(value === '100', `Alt+W typed into B_Y: ${JSON.stringify(value)}`);
      await s.checkCanvas('Alt+W');
    },
  },
  {
    name: 'every command in turn, and refill and button10 change nothing',
    run: flow('Kresli_B', 'button1', 'button3', 'button5', 'button5', 'button6', 'button7', 'button8', 'button9', 'button10', 'button8'),
  },
  {
    name: 'a shape command before the first draw leaves plain white',
    run: async (s) => {
      await s.command('button9'); // the degenerate shape on the untouched canvas
      await s.command('button10');
      await s.command('button5');
    },
  },
  {
    name: 'shortcuts work from a box and type nothing into it',
    run: async (s) => {
      await s.page.click('#A_X');
      for (const key of Object.keys(SHORTCUT)) {
        await s.command(SHORTCUT[key], key);
      }
      const { id } = await s.focus();
      s.expect(id === 'A_X', `the focus moved to ${id}`);
      const value = await s.page.$eval('#A_X', (b) => b.value);
      s.expect(value === '100', `A_X holds ${JSON.stringify(value)}`);
    },
  },
  {
    name: 'a held Alt+P turns once per key repeat, and its last shape is said once, as the key comes up',
    // WebDriver's key actions send no repeats.
    browsers: ['chromium', 'firefox'],
    run: async (s) => {
      await s.command('Kresli_B');
      await s.settle(() => document.getElementById('shapeDescription').textContent.trim() !== '', true);
      // Every change of the live region from here on (emptied before it is
      // written), and every text it is given.
      await s.page.evaluate(() => {
        const region = document.getElementById('shapeDescription');
        window.saidInRegion = [];
        window.regionChanges = 0;
        new MutationObserver(() => {
          ++window.regionChanges;
          const text = region.textContent.trim();
          if (text) {
            window.saidInRegion.push(text);
            window.saidAt = performance.now();
          }
        }).observe(region, { childList: true, characterData: true, subtree: true });
        document.addEventListener('keyup', () => (window.releasedAt ??= performance.now()), { capture: true });
      });
      // A key already down sends its repeats, at the X server's rate of 25 a
      // second: the page's own timers run between them, as they do for a
      // learner's held key.
      await s.page.keyboard.down('Alt');
      for (let i = 0; i < 12; ++i) {
        await s.expected.command('button5');
        await s.page.keyboard.down('KeyP');
        await s.page.evaluate(() => new Promise((done) => setTimeout(done, 40)));
      }
      const whileHeld = await s.page.evaluate(() => window.regionChanges);
      await s.page.keyboard.up('KeyP');
      await s.page.keyboard.up('Alt');
      await s.checkCanvas('Alt+P held for 12 presses');
      await s.settle(() => window.saidInRegion.length > 0, true);
      const said = await s.page.evaluate(() => ({
        texts: window.saidInRegion,
        shape: document.getElementById('pictureBox1').getAttribute('aria-description'),
      }));
      s.expect(whileHeld === 0 && said.texts.length === 1 && said.texts[0] === said.shape,
        `said while held ${whileHeld} times, then ${JSON.stringify(said.texts)}`);
      // Said as the key comes up, well before the page would give up
      // waiting for it: the learner hears the answer to the key let go.
      const late = await s.page.evaluate(() => window.saidAt - window.releasedAt);
      s.expect(late >= 0 && late < TABLE.heldKeyReleaseMissedMs / 2, `said ${Math.round(late)} ms after the key came up`);
    },
  },
  {
    name: 'a bow tie partly off the canvas, enlarged and turned',
    run: async (s) => {
      for (const [box, text] of [['A_X', '-50'], ['A_Y', '-40'], ['B_X', '700'], ['B_Y', '600'], ['C_X', '700'], ['C_Y', '-50'], ['D_X', '-60'], ['D_Y', '590']]) {
        await s.type(box, text);
      }
      await flow('Kresli_B', 'button7', 'button7', 'button6', 'button2')(s);
    },
  },
  {
    name: 'corners far outside the canvas, and wholly outside',
    run: async (s) => {
      for (const [box, text] of [['A_X', '-2000000000'], ['A_Y', '264'], ['B_X', '2147483647'], ['B_Y', '-2147483648'], ['C_X', '400'], ['C_Y', '2000000000']]) {
        await s.type(box, text);
      }
      await flow('Kresli_B', 'button5', 'button8')(s);
      await s.type('A_X', '-900');
      await s.type('B_X', '-800');
      await s.type('C_X', '-700');
      await s.type('D_X', '-600');
      for (const box of ['A_Y', 'B_Y', 'C_Y', 'D_Y']) await s.type(box, '100');
      await s.command('Kresli_B');
    },
  },
  {
    name: 'an invalid C_X: white canvas, A and B new, C and D kept; Continue; refill',
    run: async (s) => {
      await s.command('Kresli_B');
      await s.type('A_X', '150');
      await s.type('B_Y', '130');
      await s.type('C_X', '2x0');
      await s.type('D_X', '20');
      const code = await s.command('Kresli_B');
      s.expect(code === 4 * 4 + 1, `the core refused with ${code}`);
      const report = await s.report();
      s.expect(report.text === 'The coordinate was not accepted.', `the report says ${JSON.stringify(report.text)}`);
      s.expect(
        report.details === 'The box for the x of corner C holds \u2068"2x0"\u2069, which is not a whole number.',
        `the details say ${JSON.stringify(report.details)}`
      );
      s.expect(report.focused === 'continueButton', `the report's focus is on ${report.focused}`);
      await s.page.click('#continueButton');
      await s.settle(() => document.activeElement.id === 'C_X');
      const focus = await s.focus();
      s.expect(focus.id === 'C_X' && focus.start === 0 && focus.end === 3, `after Continue: ${JSON.stringify(focus)}`);
      await s.command('button9');
      await s.command('button2');
    },
  },
  {
    name: 'Escape answers the report with Continue; the page goes on working',
    run: async (s) => {
      await s.type('D_Y', '');
      await s.command('Kresli_B');
      await s.page.keyboard.press('Escape');
      await s.settle(() => document.activeElement.id === 'D_Y');
      const report = await s.report();
      s.expect(!report.open, 'Escape left the report open');
      const focus = await s.focus();
      s.expect(focus.id === 'D_Y', `after Escape the focus is on ${focus.id}`);
      await s.type('D_Y', '300');
      await s.command('Kresli_B');
    },
  },
  {
    name: 'a number out of range, then Quit ends the exercise',
    // Firefox lets the page close a tab that automation opened: the page
    // would be gone before it could be looked at.
    stubClose: true,
    run: async (s) => {
      await s.command('Kresli_B');
      await s.type('A_Y', '2147483648');
      await s.command('Kresli_B');
      const report = await s.report();
      s.expect(/^The box for the y of corner A holds .*2147483648.*, which is outside /.test(report.details), report.details);
      await s.page.click('#quitButton');
      s.expected.ended = true;
      await s.settle(() => !document.getElementById('ended').hidden && document.getElementById('ended').textContent !== '');
      const ended = await s.page.evaluate(() => ({
        notice: !document.getElementById('ended').hidden && document.getElementById('ended').textContent,
        disabled: [...document.querySelectorAll('#Form1 button, #Form1 input')].every((e) => e.disabled),
        closing: window.closeAsked === true,
      }));
      s.expect(ended.notice && ended.disabled && ended.closing, `after Quit: ${JSON.stringify(ended)}`);
      // Nothing changes any more: no click, no shortcut, no typing, no key.
      const before = await s.page.evaluate(() => {
        window.liveChanges = 0;
        new MutationObserver(() => ++window.liveChanges).observe(document.getElementById('shapeDescription'), {
          childList: true,
          characterData: true,
          subtree: true,
        });
        return {
          said: document.getElementById('shapeDescription').textContent,
          values: [...document.querySelectorAll('#Form1 input')].map((b) => b.value),
        };
      });
      for (const name of ['Kresli_B', 'button5', 'button2', 'button9']) await s.page.click(`#${name}`).catch(() => {});
      for (const key of ['KeyK', 'KeyP', 'ArrowRight', 'KeyZ', 'Digit9', 'KeyW']) {
        await s.page.keyboard.down('Alt');
        await s.page.keyboard.press(key);
        await s.page.keyboard.up('Alt');
      }
      await s.page.click('#A_X').catch(() => {});
      await s.page.keyboard.type('5');
      for (const key of ['Tab', 'Enter', ' ', 'Escape']) await s.page.keyboard.press(key);
      await new Promise((resolve) => setTimeout(resolve, 200));
      const after = await s.page.evaluate(() => ({
        said: document.getElementById('shapeDescription').textContent,
        values: [...document.querySelectorAll('#Form1 input')].map((b) => b.value),
        report: document.getElementById('errorReport').open || document.getElementById('pasteReport').open,
        liveChanges: window.liveChanges,
      }));
      s.expect(
        after.said === before.said && after.values.join() === before.values.join() && !after.report && !after.liveChanges,
        `after Quit something changed: ${JSON.stringify({ before, after })}`
      );
      await s.checkCanvas('clicks and keys after Quit');
    },
  },
  {
    name: 'a paste too long for a box is refused and reported; one that fits goes in',
    run: async (s) => {
      const paste = async (text, box) => {
        // Into the clipboard by a real copy, out of it by a real paste.
        await s.page.evaluate((t) => {
          const scratch = document.createElement('textarea');
          scratch.id = 'scratch';
          scratch.value = t;
          document.body.appendChild(scratch);
        }, text);
        await s.page.click('#scratch');
        await s.page.keyboard.down('Control');
        await s.page.keyboard.press('KeyA');
        await s.page.keyboard.press('KeyC');
        await s.page.keyboard.up('Control');
        await s.page.evaluate(() => document.getElementById('scratch').remove());
        await s.page.click(`#${box}`);
        await s.page.keyboard.press('End');
        await s.page.keyboard.down('Control');
        await s.page.keyboard.press('KeyV');
        await s.page.keyboard.up('Control');
      };
      await paste('7'.repeat(254), 'B_X');
      await s.settle(() => document.getElementById('pasteReport').open);
      const refused = await s.page.evaluate(() => ({
        open: document.getElementById('pasteReport').open,
        details: document.getElementById('pasteDetails').textContent,
        value: document.getElementById('B_X').value,
      }));
      s.expect(
        refused.open && refused.value === '200' &&
          refused.details === 'The box for the x of corner B takes at most 256 characters; with the pasted text it would hold 257.',
        `after a paste of 254 characters: ${JSON.stringify(refused)}`
      );
      // While the report is open, the window's shortcuts do nothing.
      for (const key of ['KeyP', 'ArrowRight', 'KeyK']) {
        await s.page.keyboard.down('Alt');
        await s.page.keyboard.press(key);
        await s.page.keyboard.up('Alt');
      }
      await s.checkCanvas('shortcuts while the paste report is open');
      await s.page.keyboard.press('Enter');
      await s.settle(() => document.activeElement.id === 'B_X');
      s.expect((await s.focus()).id === 'B_X', 'the focus did not return to B_X');
      await paste('7'.repeat(253), 'B_X');
      const value = await s.page.$eval('#B_X', (b) => b.value);
      s.expect(value === '200' + '7'.repeat(253), `a paste that fits left B_X holding ${value.length} characters`);
      s.expected.texts[2] = value;
      await s.command('Kresli_B'); // out of range
      await s.page.click('#continueButton');
    },
  },
  {
    name: 'screen readers find every control named and described as in the window',
    // Puppeteer reads the accessibility tree through CDP, which Firefox lacks.
    browsers: ['chromium'],
    run: async (s) => {
      const tree = await s.page.accessibility.snapshot({ interestingOnly: true });
      const nodes = [];
      const walk = (n) => {
        nodes.push([n.role, n.name, n.description || '', n.keyshortcuts || ''].join(' | '));
        (n.children || []).forEach(walk);
      };
      walk(tree);
      const want = [
        ['main', 'Tetrafor'],
        ['image', 'Canvas', 'Nothing is drawn yet.', 'Alt+W'],
        ['textbox', 'x of corner A', 'In whole pixels'],
        ['textbox', 'y of corner D', 'In whole pixels'],
        ['button', 'kresli, Draw the quadrilateral from the coordinates', 'Alt+K', 'Alt+K'],
        ['button', 'dolava, Move 3 pixels left', 'Alt+Left', 'Alt+Left'],
        ['button', '+, Turn clockwise about A', 'Alt+P', 'Alt+P'],
        ['button', 'button9, Fill the shape again without clearing', 'Alt+9', 'Alt+9'],
        ['button', 'button10, Does nothing'],
      ].map(([role, name, description = '', keys = '']) => [role, name, description, keys].join(' | '));
      for (const w of want) s.expect(nodes.includes(w), `the accessibility tree lacks "${w}"`);
    },
  },
  {
    name: 'served by a web server, as from a file',
    overHttp: true,
    run: flow('Kresli_B', 'button5', 'button7'),
  },
  {
    name: 'Tab visits the boxes and buttons in order, never the canvas',
    run: async (s) => {
      await s.page.click('#A_X');
      const seen = ['A_X'];
      for (let i = 1; i < TAB_ORDER.length; ++i) {
        await s.page.keyboard.press('Tab');
        seen.push((await s.focus()).id);
      }
      s.expect(seen.join() === TAB_ORDER.join(), `Tab went ${seen.join(' ')}`);
      await s.page.keyboard.down('Shift');
      await s.page.keyboard.press('Tab');
      await s.page.keyboard.up('Shift');
      const back = (await s.focus()).id;
      const last = TAB_ORDER.length - 1;
      s.expect(back === TAB_ORDER[last - 1], `Shift+Tab from ${TAB_ORDER[last]} went to ${back}`);
    },
  },
  {
    name: "the locale's minus sign",
    languages: ['sv-SE'],
    signs: ['\u2212', '+'],
    run: async (s) => {
      await s.type('A_X', '\u221220');
      await s.type('B_Y', '\u22125');
      await s.type('C_X', '+12');
      await flow('Kresli_B')(s);
      // The corners as typed, read back in words: held to the numbers
      // themselves, not to a driver that shares the page's handling of signs.
      const want = 'A at \u221220, 100, B at 200, \u22125, C at 12, 200, D at 100, 200. Width 220, height 205.';
      const said = () => document.getElementById('pictureBox1').getAttribute('aria-description') || '';
      await s.settle((w) => (document.getElementById('pictureBox1').getAttribute('aria-description') || '').endsWith(w), want);
      const words = await s.page.evaluate(said);
      s.expect(words.endsWith(want), `the corners were taken as ${JSON.stringify(words)}`);
      await flow('button5')(s);
    },
  },
  {
    name: 'a new device pixel ratio paints the picture again, unasked',
    browsers: ['chromium', 'firefox'],
    run: async (s) => {
      await flow('Kresli_B', 'button5', 'button9')(s);
      const ratio = s.expected.ratio === 1 ? 2 : 1;
      // Headless Chromium's emulation tells a page of a new ratio only
      // together with a new size, as a move to another screen does.
      await s.page.setViewport({ width: 901, height: 700, deviceScaleFactor: ratio });
      await s.settle((r) => document.getElementById('pictureBox1').width === Math.round(r.width * r.ratio), { ratio, width: CANVAS.width });
      s.expected = await s.expected.at(ratio);
      await s.checkCanvas('the ratio changed');
    },
  },
];

// Where the browser's language is not one that Intl takes (WebKit under the
// C locale says "C"), the page is English and works.
CASES.push({
  name: 'a language tag that Intl refuses: English, and the page works',
  languages: ['C'],
  run: async (s) => {
    const lang = await s.page.evaluate(() => document.documentElement.lang);
    s.expect(lang === 'en', `the page's language is ${lang}`);
    await s.type('A_Y', '2147483648');
    await s.command('Kresli_B');
    const report = await s.report();
    s.expect(
      /^The box for the y of corner A holds .*2147483648.*, which is outside .*2147483647\.$/.test(report.details),
      `the details say ${JSON.stringify(report.details)}`
    );
    await s.page.click('#continueButton');
    await s.type('A_Y', '100');
    await flow('Kresli_B', 'button5')(s);
  },
});

// Shortcuts on learners' keyboard layouts (tests/keyboard-layouts.json, which
// the window's test presses as real keys): each key with Alt as that layout
// sends it, its key and its code. Chromium takes them as input through its
// DevTools protocol; the other engines' drivers send a US keyboard's codes
// only, so there the events are dispatched to the focused box.
const KEYBOARDS = JSON.parse(readFileSync(new URL('../keyboard-layouts.json', import.meta.url), 'utf8'));
CASES.push({
  name: "shortcuts by what the key types on each learner's keyboard layout",
  run: async (s) => {
    const cdp = browserName === 'chromium' ? await s.page.target().createCDPSession() : null;
    const press = async (key, code) => {
      if (cdp) {
        for (const type of ['rawKeyDown', 'keyUp']) await cdp.send('Input.dispatchKeyEvent', { type, modifiers: 1, key, code });
        return;
      }
      await s.page.evaluate(
        (key, code) => {
          for (const type of ['keydown', 'keyup']) {
            document.activeElement.dispatchEvent(new KeyboardEvent(type, { key, code, altKey: true, bubbles: true, cancelable: true }));
          }
        },
        key,
        code
      );
    };
    const runs = new Map(TABLE.controls.filter((c) => c.shortcut).map((c) => [c.key, c.name]));
    await s.command('Kresli_B');
    await s.page.evaluate(() => {
      window.liveChanges = 0;
      new MutationObserver(() => ++window.liveChanges).observe(document.getElementById('shapeDescription'), {
        childList: true,
        characterData: true,
        subtree: true,
      });
    });
    await s.page.click('#A_X');
    for (const layout of KEYBOARDS.layouts) {
      for (const [, key, code, shortcut] of layout.keys) {
        const what = `${layout.name}: Alt and ${key} at ${code}`;
        const said = await s.page.evaluate(() => window.liveChanges);
        if (runs.has(shortcut)) await s.expected.command(runs.get(shortcut));
        await press(key, code);
        await s.checkCanvas(what);
        if (shortcut === TABLE.sayShape.key) {
          await s.settle((before) => window.liveChanges > before, said);
          s.expect((await s.page.evaluate(() => window.liveChanges)) > said, `${what}: the shape was not said`);
        }
      }
    }
    const value = await s.page.$eval('#A_X', (b) => b.value);
    s.expect(value === '100', `the keys typed into A_X: ${JSON.stringify(value)}`);
  },
});

// WCAG 1.4.12's text spacing, as learners' bookmarklets and extensions set
// it, in the window's layout and on a phone: every button's label lies
// within the button, and without it no label is scaled at all.
const TEXT_SPACING = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }';
// The labels that reach past their button's inner edges, as an expression
// that the browser evaluates.
const LABELS_OUTSIDE = `[...document.querySelectorAll('#Form1 > button')].flatMap((button) => {
  const style = getComputedStyle(button);
  const b = button.getBoundingClientRect();
  const l = button.firstElementChild.getBoundingClientRect();
  const inside = l.left >= b.left + parseFloat(style.borderLeftWidth) - 0.5 &&
    l.right <= b.right - parseFloat(style.borderRightWidth) + 0.5 && l.top >= b.top - 0.5 && l.bottom <= b.bottom + 0.5;
  return inside ? [] : [button.id + ': ' + l.width.toFixed(1) + ' x ' + l.height.toFixed(1) + ' in ' + b.width + ' x ' + b.height];
})`;
for (const layout of [
  { name: 'the window', viewport: null },
  { name: 'a phone', viewport: { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
]) {
  CASES.push({
    name: `labels stay within their buttons under WCAG text spacing, in ${layout.name}`,
    once: true,
    ...(layout.viewport ? { viewport: layout.viewport } : {}),
    run: async (s) => {
      const scaled = await s.page.evaluate(() =>
        [...document.querySelectorAll('#Form1 > button > span')].filter((l) => l.style.getPropertyValue('--fit')).map((l) => l.textContent)
      );
      s.expect(!scaled.length, `labels scaled without text spacing: ${scaled}`);
      await s.page.addStyleTag({ content: TEXT_SPACING });
      await s.page.waitForFunction(`${LABELS_OUTSIDE}.length === 0`, { timeout: 10000 }).catch(() => {});
      const outside = await s.page.evaluate(LABELS_OUTSIDE);
      s.expect(!outside.length, `labels past their buttons' edges: ${outside.join('; ')}`);
      await s.command('Kresli_B');
    },
  });
}

// The browsers schools still run have no Uint8Array.fromBase64 (no engine
// had it before 2025): the page decodes its WebAssembly with atob there, and
// the exercise works as anywhere.
CASES.push({
  name: 'a browser without Uint8Array.fromBase64: the core decoded the older way, and exact',
  once: true,
  beforePage: () => {
    delete Uint8Array.fromBase64;
  },
  run: async (s) => {
    const has = await s.page.evaluate(() => typeof Uint8Array.fromBase64);
    s.expect(has === 'undefined', `Uint8Array.fromBase64 is still a ${has}`);
    await flow('Kresli_B', 'button5', 'button7')(s);
  },
});

// The window is in the HTML as built: it shows, named in the learner's
// language, before the WebAssembly is ready, and a command given then runs
// when it is.
const CONTROL_IDS = TABLE.controls.map((c) => c.name);
CASES.push({
  name: 'the window shows before its WebAssembly is ready; a command given then waits for it',
  startsUnready: true,
  beforePage: () => {
    const instantiate = WebAssembly.instantiate;
    let release;
    const gate = new Promise((resolve) => {
      release = resolve;
    });
    window.releaseCore = release;
    // The core held back in the browser's asynchronous way, which the page
    // takes where the other one is refused.
    WebAssembly.Instance = function Instance() {
      throw new RangeError('held back');
    };
    WebAssembly.instantiate = (...args) => gate.then(() => instantiate.apply(WebAssembly, args));
  },
  run: async (s) => {
    const html = readFileSync(pagePath, 'utf8');
    const built = CONTROL_IDS.filter((id) => new RegExp(`<(canvas|input|button) id="${id}"`).test(html));
    s.expect(built.length === CONTROL_IDS.length, `the built HTML holds only ${built.join(' ')}`);
    const early = await s.page.evaluate(() => ({
      ready: document.body.dataset.ready || '',
      shown: [...document.querySelectorAll('#Form1 > *')].map((e) => {
        const r = e.getBoundingClientRect();
        return [e.id, r.width > 0 && r.height > 0, e.getAttribute('aria-label') || e.getAttribute('aria-description') || ''];
      }),
    }));
    s.expect(!early.ready, 'the core was ready before it was let go');
    const unnamed = early.shown.filter(([id, visible, name]) => !visible || !name).map(([id]) => id);
    s.expect(early.shown.length === CONTROL_IDS.length && !unnamed.length, `before the core: ${early.shown.length} controls, unshown or unnamed: ${unnamed}`);
    await s.expected.command('Kresli_B');
    await s.page.click('#Kresli_B');
    await s.page.evaluate(() => window.releaseCore());
    await s.page.waitForSelector('body[data-ready]');
    await s.checkCanvas('"kresli" clicked before the core was ready');
    await s.command('button5');
  },
});

// Whatever stops the core from starting, the learner is told so, in their
// language, at the top of the first screen on a phone, a tablet and a laptop,
// and the form is greyed and inert rather than looking ready. With scripts
// off, the page itself says so in each of its languages.
const FIRST_SCREENS = [
  { name: 'a phone', width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { name: 'a tablet', width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { name: 'a laptop', width: 1280, height: 720, deviceScaleFactor: 1 },
];
async function formLooksDead(s, where) {
  const form = await s.page.$eval('#Form1', (f) => ({
    inert: f.inert || f.hasAttribute('inert'),
    opacity: Number(getComputedStyle(f).opacity),
  }));
  s.expect(form.inert && form.opacity < 0.6, `${where}: the form is inert and greyed: ${JSON.stringify(form)}`);
}
const atTheTop = (r) => r.height > 0 && r.top >= 0 && r.top < 80 && r.bottom <= r.screen;
for (const screen of FIRST_SCREENS) {
  for (const [what, languages, told, beforePage] of [
    ['a refused WebAssembly', ['sk-SK'], 'Cvičenie sa v tomto prehliadači nepodarilo spustiť.', () => {
      WebAssembly.Instance = function Instance() {
        throw new WebAssembly.LinkError('refused');
      };
      WebAssembly.instantiate = () => Promise.reject(new WebAssembly.LinkError('refused'));
    }],
    // As in Safari's Lockdown Mode, or a browser whose JIT is switched off.
    ['a browser without WebAssembly', ['en-US'], 'The exercise could not start in this browser.', () => {
      delete globalThis.WebAssembly;
    }],
  ]) {
    CASES.push({
      name: `${what}: the page says that the exercise could not start, on ${screen.name}`,
      languages,
      startsUnready: true,
      ratios: [1],
      viewport: screen,
      beforePage,
      run: async (s) => {
        await s.page.waitForSelector('body[data-failed]', { timeout: 10000 }).catch(() => {});
        const notice = await s.page.$eval('#startFailure', (e) => {
          const r = e.getBoundingClientRect();
          return { text: e.textContent, hidden: e.hidden, top: r.top, bottom: r.bottom, height: r.height, screen: innerHeight };
        });
        s.expect(!notice.hidden && notice.text.startsWith(told), `the page says ${JSON.stringify(notice)}`);
        s.expect(atTheTop(notice), `the notice is at the top of the first screen: ${JSON.stringify(notice)}`);
        await formLooksDead(s, what);
      },
    });
  }
  CASES.push({
    name: `scripts off: the page says so in each of its languages, on ${screen.name}`,
    browsers: ['chromium'],
    noScript: true,
    startsUnready: true,
    ratios: [1],
    viewport: screen,
    run: async (s) => {
      const notes = await s.page.$$eval('.noScript', (ps) =>
        ps.map((p) => {
          const r = p.getBoundingClientRect();
          return { lang: p.lang, text: p.textContent, top: r.top, bottom: r.bottom, height: r.height, screen: innerHeight };
        })
      );
      const languages = notes.map((n) => n.lang);
      const all = Object.keys(LANGUAGES).filter((l) => l !== '//');
      s.expect(all.every((l) => languages.includes(l)) && notes.length === all.length, `a note in each language (${languages.join(', ')})`);
      for (const n of notes) {
        const row = LANGUAGES[n.lang];
        s.expect(row && n.text === row.needsScripts, `the ${n.lang} note says ${n.text}`);
      }
      s.expect(notes.length > 0 && atTheTop(notes[0]), `the first note is at the top: ${JSON.stringify(notes[0])}`);
      await formLooksDead(s, 'scripts off');
    },
  });
}

// Phones and small tablets, in Chromium's mobile emulation, by touch: where
// the window does not fit the screen's width, the canvas comes first, as wide
// as the screen shows it whole, drawn at its own ratio (a whole 64th of a
// device pixel per unit, one canvas pixel on one device pixel), then the
// controls, none smaller than a finger, nothing to scroll sideways. Where it
// fits, the window stays the window.
for (const device of [
  { name: 'a phone in portrait', width: 360, height: 640, ratio: 3 },
  { name: 'a larger phone in portrait', width: 390, height: 844, ratio: 3 },
  { name: 'a phone in landscape', width: 640, height: 360, ratio: 3 },
  { name: 'a small tablet in portrait', width: 768, height: 1024, ratio: 2 },
  { name: 'a phone in landscape, wide enough for the window', width: 844, height: 390, ratio: 3, window: true },
  { name: 'a tablet in landscape', width: 1024, height: 768, ratio: 2, window: true },
]) {
  CASES.push({
    name: `${device.name}, ${device.width} x ${device.height} at ${device.ratio}, by touch`,
    browsers: ['chromium'],
    once: true,
    viewport: { width: device.width, height: device.height, deviceScaleFactor: device.ratio, isMobile: true, hasTouch: true },
    run: async (s) => {
      const seen = await s.page.evaluate(() => {
        const rect = (e) => e.getBoundingClientRect().toJSON();
        const canvas = document.getElementById('pictureBox1');
        return {
          scrollWidth: document.documentElement.scrollWidth,
          width: window.innerWidth,
          height: window.innerHeight,
          form: rect(document.getElementById('Form1')),
          canvas: rect(canvas),
          ratio: Number(canvas.dataset.ratio),
          controls: [...document.querySelectorAll('#Form1 > input, #Form1 > button')].map((e) => [e.id, rect(e)]),
          // A label wider or taller than its button spills past its edges.
          spilled: [...document.querySelectorAll('#Form1 > button')]
            .filter((e) => e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight)
            .map((e) => `${e.id} ${e.scrollWidth}x${e.scrollHeight} in ${e.clientWidth}x${e.clientHeight}`),
        };
      });
      s.expect(!seen.spilled.length, `labels that do not fit their buttons: ${seen.spilled}`);
      s.expect(seen.scrollWidth <= seen.width, `the page is ${seen.scrollWidth} px wide on a screen of ${seen.width}`);
      const c = seen.canvas;
      if (device.window) {
        s.expect(seen.form.width === TABLE.width && c.width === CANVAS.width && seen.ratio === device.ratio, `not the window: ${JSON.stringify(seen.form)}`);
      } else {
        s.expect(c.left >= 0 && c.top >= 0 && c.right <= seen.width && c.bottom <= seen.height, `the canvas is not all in view: ${JSON.stringify(c)}`);
        // As large as fits, short of the rounding down to a 64th.
        const fits = Math.min(seen.width - 32, ((seen.height - 32) * CANVAS.width) / CANVAS.height);
        s.expect(c.width >= fits - CANVAS.width / 64 / device.ratio - 1, `the canvas is ${c.width} px wide where ${fits} fit`);
        s.expect(Number.isInteger(seen.ratio * 64) && seen.ratio > 0, `the canvas's ratio ${seen.ratio} is not a whole 64th`);
        // Centred in the form's row, within the CSS pixel it is placed on.
        const [before, after] = [c.left - seen.form.left, seen.form.right - c.right];
        s.expect(Math.abs(before - after) <= 1.01, `the canvas is ${before} px from the row's left and ${after} from its right`);
        const late = seen.controls.filter(([, r]) => r.top < c.bottom).map(([id]) => id);
        s.expect(!late.length, `above the canvas's bottom: ${late}`);
        const small = seen.controls.filter(([, r]) => r.width < 44 || r.height < 44).map(([id, r]) => `${id} ${r.width}x${r.height}`);
        s.expect(!small.length, `smaller than 44 x 44: ${small}`);
        // Each where its row of the table puts it in the grid: a later grid
        // row wholly below, a later column of the same row wholly right.
        const placed = seen.controls.map(([id, r]) => [ROWS.get(id).narrow, r, id]);
        for (const [[row, column], r, id] of placed) {
          for (const [[otherRow, otherColumn], o, other] of placed) {
            const below = otherRow > row && o.top >= r.bottom;
            const right = otherRow === row && otherColumn > column && o.left >= r.right;
            const after = otherRow > row || (otherRow === row && otherColumn > column);
            if (after) s.expect(below || right, `${other} is not after ${id} as the table places it`);
          }
        }
      }
      const outside = seen.controls.filter(([, r]) => r.left < 0 || r.right > seen.width).map(([id]) => id);
      s.expect(!outside.length, `beyond the screen's sides: ${outside}`);
      for (const name of ['Kresli_B', 'button5', 'button2', 'button7', 'button3', 'button9', 'button8']) await s.command(name, 'tap');
      await s.type('A_X', '-40');
      await s.command('Kresli_B', 'tap');
      // A report, answered by touch.
      await s.type('B_Y', 'x');
      await s.command('Kresli_B', 'tap');
      const answer = await s.page.$eval('#continueButton', (b) => b.getBoundingClientRect().toJSON());
      if (!device.window) s.expect(answer.width >= 44 && answer.height >= 44, `Continue is ${answer.width} x ${answer.height}`);
      await s.page.tap('#continueButton');
      await s.settle(() => !document.getElementById('errorReport').open);
      await s.type('B_Y', '120');
      await s.command('Kresli_B', 'tap');
    },
  });
}

// A phone turned: the narrow layout fits the canvas to the new room, at its
// own exact ratio, and paints the picture again.
CASES.push({
  name: 'a phone turned from portrait to landscape fits the canvas again',
  browsers: ['chromium'],
  once: true,
  viewport: { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  run: async (s) => {
    await flow('Kresli_B', 'button5')(s);
    const before = Number(await s.page.$eval('#pictureBox1', (e) => e.dataset.ratio));
    await s.page.setViewport({ width: 640, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await s.settle((r) => Number(document.getElementById('pictureBox1').dataset.ratio) !== r, before);
    const seen = await s.page.evaluate(() => {
      const canvas = document.getElementById('pictureBox1');
      return { ratio: Number(canvas.dataset.ratio), rect: canvas.getBoundingClientRect().toJSON(), height: window.innerHeight };
    });
    s.expect(seen.ratio !== before, `the canvas kept its portrait ratio ${before}`);
    s.expect(seen.rect.bottom <= seen.height, `the canvas reaches ${seen.rect.bottom} px on a screen ${seen.height} px high`);
    s.expected = await s.expected.at(seen.ratio, 3);
    await s.checkCanvas('the phone turned');
  },
});

// The folder for a web server: the manifest as Chromium reads it, nothing
// that keeps it from being installed, the worker in charge, and then, with
// the network and the server gone, a reload that draws exactly.
CASES.push({
  name: 'the hosted folder: installable, and drawn exactly offline',
  site: true,
  browsers: ['chromium'],
  once: true,
  run: async (s) => {
    const cdp = await s.page.createCDPSession();
    const manifest = await cdp.send('Page.getAppManifest');
    const parsed = manifest.data ? JSON.parse(manifest.data) : {};
    s.expect(!manifest.errors.length && parsed.name === 'Tetrafor', `the manifest: ${JSON.stringify(manifest.errors)} ${manifest.url}`);
    await s.page.evaluate(() => navigator.serviceWorker.ready);
    await s.settle(() => navigator.serviceWorker.controller !== null);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    s.expect(!installabilityErrors.length, `not installable: ${JSON.stringify(installabilityErrors)}`);
    await flow('Kresli_B', 'button2')(s);
    server.down = true;
    await s.page.setOfflineMode(true);
    try {
      await s.page.reload();
      await s.page.waitForSelector('body[data-ready]', { timeout: 20000 });
      const controlled = await s.page.evaluate(() => navigator.serviceWorker.controller !== null);
      s.expect(controlled, 'the reload was not answered by the worker');
      s.expected = new Expected(s.expected.core, s.expected.ratio, s.expected.signs);
      await s.expected.reset();
      await s.checkCanvas('an offline reload');
      await flow('Kresli_B', 'button5', 'button7')(s);
    } finally {
      await s.page.setOfflineMode(false);
      server.down = false;
    }
  },
});

// An 8-bit RGB or RGBA PNG (a screenshot) as rows of [r, g, b] per pixel.
function decodePng(png) {
  let at = 8;
  let header = null;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const kind = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9] };
    if (kind === 'IDAT') data.push(body);
    at += 12 + length;
  }
  if (header.depth !== 8 || ![2, 6].includes(header.colour)) throw new Error('not an 8-bit RGB(A) PNG');
  const size = header.colour === 2 ? 3 : 4;
  const stride = header.width * size;
  const raw = inflateSync(Buffer.concat(data));
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < header.height; ++y) {
    const kind = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; ++x) {
      const left = x >= size ? line[x - size] : 0;
      const up = previous[x];
      const corner = x >= size ? previous[x - size] : 0;
      let add = 0;
      if (kind === 1) add = left;
      else if (kind === 2) add = up;
      else if (kind === 3) add = (left + up) >> 1;
      else if (kind === 4) {
        const p = left + up - corner;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      line[x] = (line[x] + add) & 255;
    }
    rows.push(line);
    previous = line;
  }
  return { width: header.width, size, rows };
}

// Browser zoom as a learner sets it on a 1280 x 720 screen of each device
// ratio: the CSS viewport shrinks and the device pixel ratio grows by the
// zoom. What the screen shows (the browser's own screenshot, composited as
// it is displayed; WebKit's read from the X screen) must be the canvas's
// exact pixels, not a resampling of them between device pixels: every red
// and white pixel where the core's picture has it. Above about 155 % the
// page takes its narrow layout. WebKitGTK, which its driver does not zoom,
// scales its display by whole numbers: at 1 in the window's layout, at 2 (a
// window that fits the 1600 x 1200 test screen) in the narrow one.
const ZOOMS = [1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5];
const SCREEN_RATIOS = [1, 1.25, 1.5, 2, 3];
const ZOOMED = [
  ...SCREEN_RATIOS.flatMap((screen) => ZOOMS.map((zoom) => ({
    zoom, screen, browsers: ['chromium', 'firefox'],
    // Once for each browser: its viewport sets the ratio.
    once: true, ratios: [1],
    viewport: { width: Math.round(1280 / zoom), height: Math.round(720 / zoom), deviceScaleFactor: zoom * screen },
  }))),
  { zoom: 1, screen: 1, browsers: ['webkit'], viewport: { width: 1280, height: 720, deviceScaleFactor: 1 } },
  { zoom: 1, screen: 2, browsers: ['webkit'], viewport: { width: 800, height: 560, deviceScaleFactor: 2 } },
];
for (const { zoom, screen, ...where } of ZOOMED) {
  CASES.push({
    name: `the screen shows the exact picture at browser zoom ${Math.round(zoom * 100)} % on a screen at ${screen}`,
    ...where,
    run: async (s) => {
      await s.command('Kresli_B');
      await s.command('button5');
      // Back to the top, which a click on a button below may have scrolled
      // (Firefox may still be scrolling to it): at the top for two frames.
      await s.page.evaluate(() => new Promise((resolve) => {
        let still = 0;
        const until = performance.now() + 5000;
        const look = () => {
          window.scrollTo(0, 0);
          still = window.scrollX === 0 && window.scrollY === 0 ? still + 1 : 0;
          if (still >= 2 || performance.now() > until) resolve();
          else requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
      }));
      const place = await s.page.evaluate(() => {
        const canvas = document.getElementById('pictureBox1');
        const box = canvas.getBoundingClientRect();
        const [width, height] = canvas.dataset.picture.split(' ').map(Number);
        return { left: box.left * devicePixelRatio, top: box.top * devicePixelRatio, width, height };
      });
      const shot = decodePng(Buffer.from(await s.page.screenshot({ type: 'png', captureBeyondViewport: false })));
      const want = s.expected.redRuns();
      const red = new Set();
      for (let i = 0; i < want.length; i += 3) for (let x = want[i + 1]; x < want[i + 2]; ++x) red.add(want[i] * place.width + x);
      // Where the screen shows the canvas: the browser puts a canvas laid out
      // between device pixels on one of the whole ones around it.
      const differing = (left, top) => {
        const shown = Math.min(place.height, shot.rows.length - top);
        let wrong = 0;
        let first = '';
        for (let y = 0; y < shown; ++y) {
          const row = shot.rows[top + y];
          for (let x = 0; x < place.width; ++x) {
            const at = (left + x) * shot.size;
            const want = red.has(y * place.width + x) ? [255, 0, 0] : [255, 255, 255];
            if (row[at] !== want[0] || row[at + 1] !== want[1] || row[at + 2] !== want[2]) {
              if (!wrong++) first = `${x}, ${y}: ${[row[at], row[at + 1], row[at + 2]]}`;
            }
          }
        }
        return { wrong, first, shown, left, top };
      };
      if (place.top < 0 || place.left < 0) return s.fail(`the canvas lies at ${place.left}, ${place.top}, above or left of the screen`);
      const tries = [];
      for (const left of new Set([Math.floor(place.left), Math.ceil(place.left)])) {
        for (const top of new Set([Math.floor(place.top), Math.ceil(place.top)])) tries.push(differing(left, top));
      }
      const best = tries.reduce((a, b) => (b.wrong < a.wrong ? b : a));
      // A short window cuts the canvas's foot off; the shape must be shown.
      s.expect(want.length && want[want.length - 3] < best.shown, `the screen shows ${best.shown} rows of the canvas, not the whole shape`);
      s.expect(!best.wrong, `${best.wrong} screen pixels differ from the picture with the canvas laid out at ${place.left}, ${place.top} ` +
        `device pixels and shown at ${best.left}, ${best.top} (first at ${best.first})`);
    },
  });
}

// A teacher's new build of the hosted folder reaches the learner at the next
// load while online, and the last one kept answers offline. The "new build"
// is a copy of the folder with the page marked and the worker's version
// changed, as a rebuild changes them.
CASES.push({
  name: "the hosted folder: a teacher's update runs at the next load",
  site: true,
  once: true,
  run: async (s) => {
    const built = server.site;
    const copy = mkdtempSync(join(tmpdir(), 'tetrafor-site-'));
    cpSync(built, copy, { recursive: true });
    server.site = copy;
    try {
      await s.page.goto(`${server.base}/site/`);
      await s.page.waitForSelector('body[data-ready]', { timeout: 20000 });
      // WebKit now and then never readies the worker the first load
      // registered (even in a browser of its own); a second load, as the
      // learner's next one, registers it again.
      const ready = () => s.page.evaluate(() => Promise.race([navigator.serviceWorker.ready.then(() => true),
        new Promise((resolve) => setTimeout(() => resolve(false), 10000))]));
      if (!(await ready())) {
        await s.page.reload();
        await s.page.waitForSelector('body[data-ready]', { timeout: 20000 });
        s.expect(await ready(), 'the worker is ready at the second load');
      }
      await s.settle(() => navigator.serviceWorker.controller !== null);
      const page = readFileSync(join(copy, 'index.html'), 'utf8');
      writeFileSync(join(copy, 'index.html'), page.replace('<head>', '<head><meta name="tetrafor-build" content="2">'));
      const worker = readFileSync(join(copy, 'service-worker.js'), 'utf8');
      writeFileSync(join(copy, 'service-worker.js'), worker.replace(/const VERSION = "([0-9a-f]+)"/, 'const VERSION = "$1-2"'));
      const build = () => s.page.evaluate(() => document.querySelector('meta[name="tetrafor-build"]')?.content || '1');
      await s.page.reload();
      await s.page.waitForSelector('body[data-ready]', { timeout: 20000 });
      s.expect((await build()) === '2', `the load after the update ran build ${await build()}`);
      await flow('Kresli_B', 'button5')(s);
      // Offline where the driver can say so (Chromium's); elsewhere the
      // school's server answers no more.
      const offline = browserName === 'chromium';
      server.down = true;
      if (offline) await s.page.setOfflineMode(true);
      try {
        await s.page.reload();
        await s.page.waitForSelector('body[data-ready]', { timeout: 20000 });
        s.expect((await build()) === '2', `offline, the load ran build ${await build()}, not the last one`);
      } finally {
        if (offline) await s.page.setOfflineMode(false);
        server.down = false;
      }
    } finally {
      server.site = built;
      rmSync(copy, { recursive: true, force: true });
    }
  },
});

// Each language of the table that the widget tests read too: what a learner
// sees and hears in it, numbers written the locale's way.
const here = new URL('.', import.meta.url);
const LANGUAGES = JSON.parse(readFileSync(new URL('../languages.json', here), 'utf8'));
const withoutMnemonic = (text) => text.replace(/&(&?)/g, '$1');
for (const [language, row] of Object.entries(LANGUAGES)) {
  if (language === '//') continue;
  CASES.push({
    name: `in the language of ${row.locale}`,
    languages: [row.locale.replace('_', '-')],
    run: async (s) => {
      const told = () => s.page.$eval('#pictureBox1', (c) => c.getAttribute('aria-description'));
      const page = await s.page.evaluate(() => ({
        lang: document.documentElement.lang,
        draw: document.getElementById('Kresli_B').getAttribute('aria-label'),
        label: document.getElementById('Kresli_B').textContent,
        box: document.getElementById('A_X').getAttribute('aria-label'),
        buttons: [document.getElementById('continueButton').textContent, document.getElementById('quitButton').textContent],
      }));
      s.expect(page.lang === language, `the page's language is ${page.lang}`);
      s.expect(page.label === 'kresli', `the label became ${page.label}`);
      s.expect(page.draw === `kresli, ${row.drawMeaning}`, `"kresli" is named ${page.draw}`);
      s.expect(page.box === row.xOfCornerA, `A_X is named ${page.box}`);
      s.expect(page.buttons.join() === row.buttons.map(withoutMnemonic).join(), `the report's buttons are ${page.buttons}`);
      const start = await told();
      s.expect(start === row.startingShape, `the shape at the start is told as ${start}`);
      await s.type('C_X', '12.5');
      await s.command('Kresli_B');
      const report = await s.report();
      s.expect(report.text === row.notAccepted, `the report says ${report.text}`);
      s.expect(report.details === row.refusedCX, `the details say ${report.details}`);
      await s.page.click('#continueButton');
      await s.type('C_X', '200');
      await flow('Kresli_B', 'button5')(s);
      await s.settle((t) => document.getElementById('pictureBox1').getAttribute('aria-description') === t, row.turnedShape);
      const turned = await told();
      s.expect(turned === row.turnedShape, `the turned square is told as ${turned}`);
    },
  });
}

// How a report quotes refused texts: the table that the widget tests hold
// Qt's quoting to. Texts too long to type are set as the box's value.
const QUOTES = JSON.parse(readFileSync(new URL('../refused-text-quotes.json', here), 'utf8'));
CASES.push({
  name: 'refused texts quoted as the shared table says',
  ratios: [1],
  run: async (s) => {
    for (const c of QUOTES.cases) {
      const text = ((c.prefix ?? '') + (c.piece ?? '').repeat(c.times ?? 1)).slice(0, c.take ?? Infinity);
      // A text field strips line breaks from what it is given: no box can
      // hold them.
      if (/[\r\n]/.test(text)) continue;
      const length = c.length === undefined ? '' : ` (${new Intl.NumberFormat('en').format(c.length)} characters)`;
      const quote = `\u2068"${c.body}"\u2069${length}`;
      await s.page.$eval('#C_X', (box, value) => {
        box.value = value;
      }, text);
      s.expected.texts[BOXES.indexOf('C_X')] = text;
      await s.command('Kresli_B');
      const report = await s.report();
      s.expect(report.details.includes(`holds ${quote},`), `${c.name}: the details say ${JSON.stringify(report.details.slice(0, 200))}`);
      await s.page.click('#continueButton');
      await s.settle(() => !document.getElementById('errorReport').open);
    }
  },
});

// The seeded monkey: random clicks, shortcuts, typing, hostile texts,
// reports answered by key or click, and the keys of a learner without a
// mouse (Tab and Shift+Tab in tab order, Space and Enter on the focused
// button or into the focused box, Escape), the canvas held to the native
// core's picture after every command and the focus to where the learner's
// own presses put it. TETRAFOR_MONKEY_SEED, _ACTIONS and _SECONDS
// (./dev soak) choose the run; a failure prints the seed and the actions.
const MONKEY = {
  seed: Number(process.env.TETRAFOR_MONKEY_SEED || 1),
  actions: Number(process.env.TETRAFOR_MONKEY_ACTIONS || 120),
  seconds: Number(process.env.TETRAFOR_MONKEY_SECONDS || 0),
};
CASES.push({
  name: `seeded monkey (seed ${MONKEY.seed})`,
  ratios: [1],
  browsers: ['chromium'],
  run: async (s) => {
    let state = MONKEY.seed >>> 0 || 1;
    const below = (n) => {
      state ^= state << 13;
      state ^= state >>> 17;
      state ^= state << 5;
      return (state >>> 0) % n;
    };
    const pick = (list) => list[below(list.length)];
    const buttons = BUTTONS;
    const keys = Object.keys(SHORTCUT);
    const texts = ['100', ' 250 ', '+12', '-40', '2147483648', '12.5', '', 'x', '\u221230', '\u00a077\u00a0', '5\u0301',
      '\u202eevil', '\ud83d\ude00'.repeat(30), '9'.repeat(300)];
    const done = [];
    let slowest = 0;
    let commands = 0;
    const heap = () =>
      s.page.evaluate(() => {
        if (globalThis.gc) globalThis.gc();
        return performance.memory ? performance.memory.usedJSHeapSize : 0;
      });
    const heapAtStart = await heap();
    // Where the focus should be: on the control last clicked, typed into or
    // reached by Tab, on the refused box after a report; null where the
    // monkey cannot tell (Tab past the last control) until the page says.
    let focus = null;
    // A command asked for; a report it opens answered, and the focus then
    // on the refused box with its text selected (the core's code says
    // which: 4 * box + 1 or 2), or back where it was.
    const command = async (name, how) => {
      ++commands;
      const code = await s.command(name, how);
      if (!code) return '';
      const said = await answer(s, pick(['Escape', 'Enter', 'click']));
      // The page moves the focus and selects as the dialog's close event
      // runs (the browser may have given the box the focus back before).
      const refused = code % 4 !== 3 ? BOXES[code >> 2] : null;
      if (refused) {
        await s.settle((id) => {
          const a = document.activeElement;
          return a?.id === id && a.selectionStart === 0 && a.selectionEnd === a.value.length;
        }, refused);
      }
      const f = await s.focus();
      if (refused) {
        s.expect(f.id === refused && f.start === 0 && f.end === (f.length || 0),
          `after the report${said} the focus is not on ${refused} with its text selected: ${JSON.stringify(f)}`);
        focus = refused;
      } else if (focus !== null) {
        s.expect(f.id === focus, `after the report${said} the focus is on ${f.id}, not back on ${focus}`);
      }
      return said;
    };
    const started = Date.now();
    for (let i = 0; MONKEY.seconds ? Date.now() - started < MONKEY.seconds * 1000 : i < MONKEY.actions; ++i) {
      const kind = below(12);
      let action = '';
      const before = s.failures.length;
      const t0 = Date.now();
      try {
        if (kind < 4) {
          const name = pick(buttons);
          action = `click ${name}`;
          focus = name;
          action += await command(name);
        } else if (kind < 7) {
          const key = pick(keys);
          action = `key ${key}`;
          action += await command(SHORTCUT[key], key);
        } else if (kind < 9) {
          const box = pick(BOXES);
          const text = pick(texts);
          action = `type ${box} ${JSON.stringify(text)}`;
          if (text.length > 20 || /[^ -~]/.test(text)) {
            // Set whole, as a paste that fits would; longer than a box holds
            // only when set by script, which the core must bear too.
            await s.page.$eval(`#${box}`, (b, v) => {
              b.value = v;
            }, text);
            s.expected.texts[BOXES.indexOf(box)] = text;
          } else {
            await s.type(box, text);
            focus = box;
          }
        } else if (kind < 10) {
          action = 'refill twice';
          focus = 'button9';
          await command('button9');
          await command('button9', 'Digit9');
        } else {
          const key = pick(['Tab', 'Shift+Tab', 'Space', 'Enter', 'Escape']);
          const at = (await s.focus()).id || null;
          action = `${key} on ${at}`;
          if (focus !== null) s.expect(at === focus, `the focus is on ${at}, where ${focus} should have it`);
          focus = at;
          if (key === 'Tab' || key === 'Shift+Tab') {
            if (key === 'Shift+Tab') await s.page.keyboard.down('Shift');
            await s.page.keyboard.press('Tab');
            if (key === 'Shift+Tab') await s.page.keyboard.up('Shift');
            const next = TAB_ORDER.indexOf(at) + (key === 'Tab' ? 1 : -1);
            focus = TAB_ORDER.includes(at) && next >= 0 && next < TAB_ORDER.length ? TAB_ORDER[next] : null;
          } else if ((key === 'Space' || key === 'Enter') && BUTTONS.includes(at)) {
            action += await command(at, key);
          } else if (key === 'Space' && BOXES.includes(at)) {
            // A space typed where the caret is, or over the selected text.
            const before = await s.page.$eval(`#${at}`, (b) => ({ value: b.value, start: b.selectionStart, end: b.selectionEnd, max: b.maxLength }));
            await s.page.keyboard.press('Space');
            const value = await s.page.$eval(`#${at}`, (b) => b.value);
            const typed = before.value.slice(0, before.start) + ' ' + before.value.slice(before.end);
            const full = before.max >= 0 && before.value.length >= before.max && before.start === before.end;
            s.expect(value === (full ? before.value : typed), `Space in ${at} made ${JSON.stringify(before)} into ${JSON.stringify(value)}`);
            s.expected.texts[BOXES.indexOf(at)] = value;
            await s.checkCanvas(action);
          } else {
            // Enter in a box, Escape anywhere: nothing happens.
            await s.page.keyboard.press(key);
            await s.checkCanvas(action);
          }
        }
      } catch (error) {
        s.fail(`${action} threw ${error.message}`);
      }
      slowest = Math.max(slowest, Date.now() - t0);
      done.push(action);
      if (s.failures.length > before) {
        s.fail(`monkey seed ${MONKEY.seed} failed at action ${done.length}; the actions: ${JSON.stringify(done)}`);
        return;
      }
    }
    const heapAtEnd = await heap();
    console.log(
      `monkey: seed ${MONKEY.seed}, ${done.length} actions, ${commands} commands, slowest action ${slowest} ms, ` +
        `script heap ${heapAtStart} bytes at the start, ${heapAtEnd} at the end`
    );
  },
});

// Answers the open report: Escape, Enter on the focused Continue, or a click.
async function answer(s, how) {
  if (how === 'click') await s.page.click('#continueButton');
  else await s.page.keyboard.press(how);
  await s.settle(() => !document.getElementById('errorReport').open);
  const open = await s.page.$eval('#errorReport', (d) => d.open);
  s.expect(!open, `the report is still open after ${how}`);
  return ` (answered by ${how})`;
}

// A static web server on loopback that serves the page, and the hosted
// folder under /site/, and nothing else.
const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json' };
const server = await new Promise((resolve) => {
  const http = createServer((request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    if (server.down) {
      response.writeHead(503).end();
      return;
    }
    let file = null;
    if (path === '/tetrafor.html') file = pagePath;
    else if (server.site && /^\/site\/[a-z0-9.-]*$/.test(path)) file = join(server.site, path.slice(6) || 'index.html');
    let body = null;
    try {
      body = file && readFileSync(file);
    } catch {
      body = null;
    }
    if (!body) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' }).end(body);
  });
  http.listen(0, '127.0.0.1', () => {
    const base = `http://127.0.0.1:${http.address().port}`;
    resolve({ http, base, url: `${base}/tetrafor.html`, site: options.site });
  });
});

// WebKit's device pixel ratio is its display's scale, fixed when it starts:
// one browser per ratio there; one for all in the others.
async function browserFor(ratio, current) {
  if (!webkit) return current || launch(browserName);
  if (current && current.ratio === ratio) return current;
  if (current) await current.close();
  return launchWebKit({ ratio, locale: options.locale });
}

let browser = null;
const lostPage = (error) => /invalid session id|session deleted|Target closed|crashed|unknown error: *$/im.test(String(error));
async function runCase(c, ratio) {
  try {
    return await runCaseOnce(c, ratio);
  } catch (error) {
    if (lostPage(error)) return String(error.message || error);
    throw error;
  }
}
async function runCaseOnce(c, ratio) {
  // WebKit registers no worker for a page after many others in the same
  // browser (its registration never became ready): the hosted folder gets a
  // browser of its own there.
  if (webkit && c.site && browser) {
    await browser.close();
    browser = null;
  }
  browser = await browserFor(ratio, browser);
  const page = await browser.newPage();
  if (c.languages) {
    await page.evaluateOnNewDocument((languages) => {
      Object.defineProperty(navigator, 'languages', { get: () => languages });
      Object.defineProperty(navigator, 'language', { get: () => languages[0] });
    }, c.languages);
  }
  if (c.beforePage) await page.evaluateOnNewDocument(c.beforePage);
  if (c.noScript) await page.setJavaScriptEnabled(false);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const viewport = c.viewport || { width: 900, height: 700, deviceScaleFactor: ratio };
  await page.setViewport(viewport);
  const label = `${browserName}${options.locale ? ` (${options.locale})` : ''} at ${viewport.deviceScaleFactor}: ${c.name}`;
  const session = new Session(page, null, label);
  try {
    await page.goto(c.site ? `${server.base}/site/` : c.overHttp ? server.url : fileUrl(pagePath));
    if (c.stubClose) {
      // Looked up when Quit calls it.
      await page.evaluate(() => {
        window.close = () => {
          window.closeAsked = true;
        };
      });
    }
    if (!c.startsUnready) await page.waitForSelector('body[data-ready]', { timeout: 20000 });
    // The canvas's own ratio, in a layout where it is not the device's.
    const own = c.viewport ? Number(await page.$eval('#pictureBox1', (e) => e.dataset.ratio)) : viewport.deviceScaleFactor;
    session.expected = new Expected(core, own, c.signs || ['-', '+'], viewport.deviceScaleFactor);
    await session.expected.reset();
    await c.run(session);
  } catch (error) {
    if (lostPage(error)) return String(error.message || error);
    session.fail(`threw ${error.stack || error}`);
  }
  if (page.flushErrors) await page.flushErrors().catch(() => {});
  for (const e of errors) session.fail(`page error: ${e}`);
  failures = failures.concat(session.failures);
  checks += session.checks;
  console.log(`${session.failures.length ? 'FAIL' : 'ok  '} ${session.label} (${session.checks} checks)`);
  await page.close();
  return null;
}


let failures = [];
let checks = 0;
try {
  for (const ratio of RATIOS) {
    for (const c of CASES) {
      if (only && !c.name.includes(only)) continue;
      if (c.browsers && !c.browsers.includes(browserName)) continue;
      if (webkit && c.viewport) {
        // One WebKit per display scale: a case whose viewport asks for a
        // ratio runs in the browser at that ratio, if there is one.
        if (c.viewport.deviceScaleFactor !== ratio) continue;
      } else {
        if (c.ratios && !c.ratios.includes(ratio)) continue;
        if (c.once && ratio !== RATIOS[0]) continue;
      }
      if (c.site && !options.site) continue;
      // WebDriver runs nothing before the scripts of a page it is served.
      if (webkit && (c.languages || c.beforePage) && (c.site || c.overHttp)) continue;
      // A browser that lost its page process (WebKit's has crashed on a
      // busy machine) is started again and the case run once more; the
      // crash is said, and a second one fails the case.
      for (let attempt = 1; ; ++attempt) {
        const lost = await runCase(c, ratio);
        if (!lost) break;
        console.log(`${browserName} lost its page (${lost}) in "${c.name}" at ${ratio}; attempt ${attempt}`);
        await browser.close().catch(() => {});
        browser = null;
        if (attempt === 2) {
          failures.push(`${browserName} at ${ratio}: ${c.name}: the browser lost its page twice: ${lost}`);
          break;
        }
      }
    }
  }
} finally {
  core.close();
  server.http.close();
  if (browser) await browser.close();
}
for (const f of failures) console.log(`FAIL: ${f}`);
console.log(`${browserName}: ${checks} checks, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);

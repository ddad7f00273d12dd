// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// WebKitGTK, the engine Safari shares, through its WebDriver
// (WebKitWebDriver, Debian's webkit2gtk-driver) and its MiniBrowser, with
// the few calls of puppeteer's Page that the page's tests use, so that one
// table of cases runs in all three engines. Clicks and keys are WebDriver's
// element clicks and key actions: real input events, dispatched by the
// browser itself. WebKitGTK needs a display (Xvfb); its device pixel ratio
// is the display scale it starts with (GDK_SCALE), one per browser, and its
// language the process's locale.
import { execFile, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const SCREEN_GRAB = fileURLToPath(new URL('screen-grab.py', import.meta.url));
const MINIBROWSER = process.env.TETRAFOR_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebDriver's codes for the keys that puppeteer names.
const KEYS = {
  Alt: '\uE00A', Control: '\uE009', Shift: '\uE008', Meta: '\uE03D',
  Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C', Backspace: '\uE003', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Space: ' ',
};
const MODIFIERS = new Set(['Alt', 'Control', 'Shift', 'Meta']);
function keyValue(name) {
  if (name in KEYS) return KEYS[name];
  const letter = /^Key([A-Z])$/.exec(name);
  if (letter) return letter[1].toLowerCase();
  const digit = /^Digit([0-9])$/.exec(name);
  if (digit) return digit[1];
  if ([...name].length === 1) return name;
  throw new Error(`webdriver: no key ${name}`);
}

const freePort = () =>
  new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class WebDriverPage {
  constructor(browser) {
    this.browser = browser;
    this.held = [];
    this.errorHandlers = [];
    this.early = [];
    this.copies = [];
    this.keyboard = {
      down: async (key) => {
        if (!MODIFIERS.has(key)) return this.keys([{ type: 'keyDown', value: keyValue(key) }]);
        this.held.push(key);
      },
      up: async (key) => {
        if (!MODIFIERS.has(key)) return this.keys([{ type: 'keyUp', value: keyValue(key) }]);
        this.held = this.held.filter((k) => k !== key);
      },
      press: (key) => {
        const value = keyValue(key);
        return this.keys([{ type: 'keyDown', value }, { type: 'keyUp', value }]);
      },
      type: (text) => this.keys([...text].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]), false),
    };
  }
  request(method, path, body) {
    return this.browser.request(method, path, body);
  }
  // Key actions, with the modifiers held around them.
  keys(actions, withModifiers = true) {
    const held = withModifiers ? this.held.map(keyValue) : [];
    const all = [
      ...held.map((value) => ({ type: 'keyDown', value })),
      ...actions,
      ...held.reverse().map((value) => ({ type: 'keyUp', value })),
    ];
    return this.request('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: all }] });
  }
  on(event, handler) {
    if (event === 'pageerror') this.errorHandlers.push(handler);
  }
  // WebDriver runs no script before a page's own: a page from a file is
  // loaded from a copy that runs these first, at the top of its head.
  async evaluateOnNewDocument(fn, ...args) {
    this.early.push(`(${fn})(...${JSON.stringify(args)});`);
  }
  async setViewport({ width, height, deviceScaleFactor = 1 }) {
    if (deviceScaleFactor !== this.browser.ratio) throw new Error(`this WebKit runs at ratio ${this.browser.ratio}`);
    // The window holds the browser's own bars too: their size is the
    // window's less the page's, measured as they are now (the page learns a
    // new size only after the window: measured just after a change, a stale
    // view made the window too narrow). Then the page is waited for until it
    // has the view asked for.
    for (let attempt = 0; attempt < 3; ++attempt) {
      const rect = await this.request('GET', '/window/rect');
      let view = await this.evaluate(() => [window.innerWidth, window.innerHeight]);
      if (view[0] === width && view[1] === height) return;
      await this.request('POST', '/window/rect', { width: width + rect.width - view[0], height: height + rect.height - view[1] });
      for (let polls = 0; polls < 150; ++polls) {
        view = await this.evaluate(() => [window.innerWidth, window.innerHeight]);
        if (view[0] === width && view[1] === height) return;
        await sleep(20);
      }
    }
    throw new Error(`the page did not get a ${width} x ${height} view`);
  }
  // What the screen shows of the page, read from the X screen itself (as a
  // PNG): WebKitWebDriver's own screenshot now and then never answers. The
  // view fills the window below the browser's bar; the window's place and
  // sizes are in the display's logical pixels.
  async screenshot() {
    const rect = await this.request('GET', '/window/rect');
    const [outerWidth, outerHeight, innerWidth, innerHeight] = await this.evaluate(() => [
      window.outerWidth, window.outerHeight, window.innerWidth, window.innerHeight,
    ]);
    const r = this.browser.ratio;
    const area = [(rect.x + (outerWidth - innerWidth) / 2) * r, (rect.y + outerHeight - innerHeight) * r, innerWidth * r,
      innerHeight * r];
    return new Promise((resolve, reject) => {
      execFile('/usr/bin/python3', [SCREEN_GRAB, ...area.map(String)], { encoding: 'buffer', maxBuffer: 1 << 26, timeout: 60000 },
        (error, stdout, stderr) => (error ? reject(new Error(`${error.message} ${stderr}`)) : resolve(stdout)));
    });
  }
  async goto(url) {
    if (this.early.length) {
      if (!url.startsWith('file:')) throw new Error(`no script can run before ${url} here`);
      const html = readFileSync(fileURLToPath(url), 'utf8');
      const folder = mkdtempSync(join(tmpdir(), 'tetrafor-early-'));
      this.copies.push(folder);
      const copy = join(folder, 'page.html');
      const scripts = this.early.map((source) => `<script>${source.replace(/<\/(script)/gi, '<\\/$1')}</script>`).join('');
      writeFileSync(copy, html.replace(/<head>/i, (head) => head + scripts));
      url = pathToFileURL(copy).href;
    }
    await this.request('POST', '/url', { url: 'about:blank' });
    await this.request('POST', '/url', { url });
    // Errors from here on, for the pageerror handlers.
    await this.evaluate(() => {
      window.pageErrors = [];
      window.addEventListener('error', (e) => window.pageErrors.push(e.message));
      window.addEventListener('unhandledrejection', (e) => window.pageErrors.push(String(e.reason)));
    });
  }
  addStyleTag({ content }) {
    return this.evaluate((css) => {
      const style = document.createElement('style');
      style.textContent = css;
      document.head.append(style);
    }, content);
  }
  async reload() {
    await this.request('POST', '/refresh', {});
  }
  async flushErrors() {
    const errors = await this.evaluate(() => window.pageErrors || []);
    for (const message of errors) for (const handler of this.errorHandlers) handler(new Error(message));
  }
  async run(source, args) {
    const script =
      'const args = Array.prototype.slice.call(arguments, 0, -1); const done = arguments[arguments.length - 1];' +
      `Promise.resolve().then(() => (${source})(...args))` +
      '.then((v) => done({ value: v === undefined ? null : v }), (e) => done({ error: String((e && e.stack) || e) }));';
    const answer = await this.request('POST', '/execute/async', { script, args });
    if (answer && 'error' in answer) throw new Error(answer.error);
    return answer ? answer.value : undefined;
  }
  // A function, or an expression as puppeteer takes it.
  evaluate(fn, ...args) {
    return this.run(typeof fn === 'string' ? `() => (${fn})` : String(fn), args);
  }
  $eval(selector, fn, ...args) {
    return this.run(`(selector, ...rest) => (${fn})(document.querySelector(selector), ...rest)`, [selector, ...args]);
  }
  async $(selector) {
    const found = await this.request('POST', '/elements', { using: 'css selector', value: selector });
    return found.length ? Object.values(found[0])[0] : null;
  }
  async click(selector) {
    const element = await this.$(selector);
    if (!element) throw new Error(`no element ${selector}`);
    await this.request('POST', `/element/${element}/click`, {});
  }
  async waitForFunction(fn, { timeout = 30000 } = {}, ...args) {
    const until = Date.now() + timeout;
    for (;;) {
      if (await this.evaluate(fn, ...args).catch(() => false)) return;
      if (Date.now() > until) throw new Error(`waited ${timeout} ms for ${String(fn).slice(0, 80)}`);
      await sleep(20);
    }
  }
  waitForSelector(selector, options) {
    return this.waitForFunction((s) => document.querySelector(s) !== null, options, selector);
  }
  async close() {
    for (const folder of this.copies.splice(0)) rmSync(folder, { recursive: true, force: true });
  }
}

class WebDriverBrowser {
  constructor(driver, base, session, ratio) {
    this.driver = driver;
    this.base = base;
    this.session = session;
    this.ratio = ratio;
  }
  async request(method, path, body) {
    const response = await fetch(`${this.base}/session/${this.session}${path}`, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (value && value.error) throw new Error(`webdriver ${path}: ${value.error}: ${value.message}`);
    return value;
  }
  async newPage() {
    return new WebDriverPage(this);
  }
  async close() {
    await fetch(`${this.base}/session/${this.session}`, { method: 'DELETE' }).catch(() => {});
    this.driver.kill();
  }
}

// A WebKitGTK browser at the device pixel ratio given, in the locale given
// (LANG and LC_ALL; the environment's when not given).
export async function launchWebKit({ ratio = 1, locale } = {}) {
  if (!Number.isInteger(ratio)) throw new Error(`WebKitGTK scales displays by whole numbers, not ${ratio}`);
  // Software rendering, as on Xvfb there is nothing else; WebKit's DMA-BUF
  // renderer is what has crashed its web process there.
  const env = { ...process.env, GDK_SCALE: String(ratio), GDK_DPI_SCALE: '1', WEBKIT_DISABLE_DMABUF_RENDERER: '1',
    LIBGL_ALWAYS_SOFTWARE: '1' };
  if (locale) Object.assign(env, { LANG: locale, LC_ALL: locale, LANGUAGE: '' });
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', 'ignore', 'inherit'] });
  const base = `http://127.0.0.1:${port}`;
  for (let i = 0; ; ++i) {
    const up = await fetch(`${base}/status`).then((r) => r.ok, () => false);
    if (up) break;
    if (i > 200) throw new Error('WebKitWebDriver did not start');
    await sleep(25);
  }
  const response = await fetch(`${base}/session`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } },
    }),
  });
  const { value } = await response.json();
  if (!value || !value.sessionId) {
    driver.kill();
    throw new Error(`WebKitWebDriver gave no session: ${JSON.stringify(value)}`);
  }
  return new WebDriverBrowser(driver, base, value.sessionId, ratio);
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// Makes the one self-contained page: the template with its style, the
// window's controls (from the core's table, so that they show before the
// WebAssembly is ready), the core module with its WebAssembly in base64,
// the translations and the script put in place. Fails when the script asks
// for a text that the core's table of texts does not have, so the page's
// texts cannot drift from the window's.
//
// The script comes in parts (web/page/*.js), each one job, given here in the
// order they are joined: they share one scope, inside one function, so that
// nothing of theirs is a global of the page's.
//
// Also makes SITE, the folder for a web server: the same page with a web app
// manifest, icons and a service worker, installable and working offline.
//
// node make-page.mjs OUT SITE TEMPLATE STYLE CORE ICON SCRIPT.js... TS...
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const [out, site, template, style, core, icon, ...rest] = process.argv.slice(2);
const scripts = rest.filter((file) => file.endsWith('.js'));
const tsFiles = rest.filter((file) => file.endsWith('.ts'));
if (!scripts.length || !tsFiles.length || scripts.length + tsFiles.length !== rest.length) {
  console.error('usage: node make-page.mjs OUT SITE TEMPLATE STYLE CORE ICON SCRIPT.js... TS...');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));

// { sk: { context: { source: translation } } }, from Qt Linguist's files, as
// an XML parser reads them (Python's, which emscripten brings along); and the
// desktop's words for the program (data/DesktopTexts.h).
const { translations, sources: sourceList, desktop } = JSON.parse(
  execFileSync(process.env.TETRAFOR_PYTHON || 'python3', [join(here, 'translations.py'), ...tsFiles], { encoding: 'utf8' })
);
const sources = new Set(sourceList);

// The core's own table of texts, from the module the page embeds.
const module = await createRequire(import.meta.url)(resolve(core))({
  wasmBinary: readFileSync(resolve(core).replace(/\.js$/, '.wasm')),
});
const table = JSON.parse(module.UTF8ToString(module._tetrafor_controls()));
const missing = [];
for (const script of scripts) {
  for (const [, key] of readFileSync(script, 'utf8').matchAll(/\bt\(\s*'([^']*)'/g)) {
    if (!(key in table.texts)) missing.push(`${script}: ${key}`);
  }
}
if (missing.length) {
  console.error(`texts that the core does not have: ${missing.join(', ')}`);
  process.exit(1);
}
const scriptText = ["'use strict';", '(() => {', ...scripts.map((script) => readFileSync(script, 'utf8')), '})();'].join('\n');
// What the page carries: { sk: [translation, ...] }, in the order of the
// core's texts (0 where a text has none), so that no key is written once per
// language; each English source once, in the core's table.
// A text that the HTML itself carries (for a browser that runs no script)
// is not carried again for the script.
const inTheHtmlOnly = new Set(['needsScripts']);
const carried = {};
for (const [language, contexts] of Object.entries(translations)) {
  const messages = contexts[table.context] || {};
  carried[language] = Object.entries(table.texts).map(([key, source]) => (!inTheHtmlOnly.has(key) && messages[source]) || 0);
}
const translated = (language, key) => (translations[language][table.context] || {})[table.texts[key]] || table.texts[key];
for (const source of Object.values(table.texts)) {
  if (source !== '%1' && !sources.has(source)) console.warn(`make-page: not in the translation files yet: ${JSON.stringify(source)}`);
}

// Indentation and whole-line comments are for the reader of the sources,
// not worth their bytes in the page. (No string of ours spans lines.)
const compact = (text) =>
  text
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line && !line.startsWith('//'))
    .join('\n');
const compactStyle = (text) => compact(text.replace(/\/\*[\s\S]*?\*\//g, ''));
const escapeHtml = (text) => String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// The window's controls in tab order, and where each sits in the window's
// client area: that layout holds where the window fits the screen.
const TAGS = { canvas: 'canvas', box: 'input', button: 'button' };
const controls = table.controls
  .map((c) => {
    const attributes = [`id="${c.name}"`];
    if (c.largeFont) attributes.push('class="large"');
    if (c.kind === 'canvas') {
      attributes.push('role="img"', `width="${c.width}"`, `height="${c.height}"`);
    } else if (c.kind === 'box') {
      // The text keyboard: the boxes take a minus sign, which the numeric
      // ones of phones do not all offer.
      attributes.push('type="text"', `value="${escapeHtml(c.text)}"`, `maxlength="${table.maxLength}"`,
        'spellcheck="false"', 'autocomplete="off"', 'autocapitalize="off"', 'autocorrect="off"');
    } else {
      attributes.push('type="button"');
      if (c.shortcut) attributes.push(`aria-keyshortcuts="${c.shortcut}"`);
    }
    const tag = TAGS[c.kind];
    // A button's label is its own box, which the page scales to fit the
    // button (keepLabelsWhole in web/page/window.js).
    const content = tag === 'button' ? `<span>${escapeHtml(c.text)}</span>` : escapeHtml(c.text);
    return `<${tag} ${attributes.join(' ')}>${tag === 'input' ? '' : `${content}</${tag}>`}`;
  })
  .join('\n');
const places = table.controls
  .map((c) => `#${c.name}{left:${c.x}px;top:${c.y}px;width:${c.width}px;height:${c.height}px}`)
  .join('\n');
// On a narrow screen, each control's cell of the grid, from its row: grid
// lines count from 1.
const narrowPlaces = table.controls
  .map(({ name, narrow: [row, column, span] }) => {
    if (!span) throw new Error(`${name} has no place in the narrow layout`);
    return `#${name}{grid-area:${row + 1}/${column + 1}/span 1/span ${span}}`;
  })
  .join('\n');
// What the script needs of the table: each control's kind, name, command
// and texts; the English texts by key.
const layout = {
  width: table.width,
  maxLength: table.maxLength,
  texts: table.texts,
  sayShape: table.sayShape,
  heldKeyReleaseMissedMs: table.heldKeyReleaseMissedMs,
  controls: table.controls.map(({ kind, name, box, command, readsBoxes, shortcut, key, label, description, tooltip }) => ({
    kind, name, box, command, readsBoxes, shortcut, key, label, description, tooltip,
  })),
};

// The WebAssembly in base64, not compressed: the page compiles it at once,
// in the script that reads it, which a decompression (the browser's own is
// asynchronous) would put off until the page has been read.
const wasm = readFileSync(resolve(core).replace(/\.js$/, '.wasm'));
const wasmText = wasm.toString('base64');

// Inline scripts end at the first "</script", wherever it is.
const inline = (text) => text.replace(/<\/(script)/gi, '<\\/$1');
const iconSvg = readFileSync(icon, 'utf8').replace(/<!--[\s\S]*?-->\s*/g, '');
function makePage(hosted) {
  const parts = {
    // The window's width is the core's: narrower screens get the flowing
    // layout, and the body's margins go first.
    STYLE: compactStyle(
      readFileSync(style, 'utf8')
        .replace('/*@PLACES@*/', places)
        .replace('/*@NARROW_PLACES@*/', narrowPlaces)
        .replace('/*@NARROW_COLUMNS@*/', String(table.narrowColumns))
        .replace('/*@NARROWER_THAN_WINDOW@*/', `${table.width - 0.02}px`)
        .replace('/*@WINDOW_AND_MARGINS@*/', `${table.width + 16 - 0.02}px`)
    ),
    CONTROLS: controls,
    // With scripts off nothing runs to choose the learner's language: the
    // page says it in each of its languages.
    NOSCRIPT: [['en', table.texts.needsScripts], ...Object.keys(carried).map((language) => [language, translated(language, 'needsScripts')])]
      .map(([language, text]) => `<p class="noScript" lang="${language}">${escapeHtml(text)}</p>`)
      .join(''),
    CORE: inline(readFileSync(core, 'utf8')),
    DATA: inline(
      `globalThis.TETRAFOR_LAYOUT = ${JSON.stringify(layout)};\n` +
        `globalThis.TETRAFOR_TRANSLATIONS = ${JSON.stringify(carried)};`
    ),
    WASM: wasmText,
    EARLY: inline(compact(readFileSync(join(here, 'page-early.js'), 'utf8'))),
    SCRIPT: inline(compact(scriptText)),
    ICON: Buffer.from(iconSvg).toString('base64'),
    // Served, the page may name its manifest and start its worker, both
    // from its own folder.
    HOSTED: hosted ? '<link rel="manifest" href="manifest.webmanifest">\n<link rel="apple-touch-icon" href="icon-192.png">' : '',
    CSP_HOSTED: hosted ? " manifest-src 'self'; worker-src 'self';" : '',
    IMG_HOSTED: hosted ? " 'self'" : '',
  };
  // The template's notes are for its reader; its licence stays with the page.
  const withoutNotes = readFileSync(template, 'utf8').replace(/<!--(?:(?!SPDX)[\s\S])*?-->\n?/g, '');
  return withoutNotes.replace(/\/\*@([A-Z_]+)@\*\//g, (whole, name) => {
    if (!(name in parts)) throw new Error(`${template}: unknown part ${name}`);
    return parts[name];
  });
}
writeFileSync(out, makePage(false));

// The icon as PNG at `size` pixels, rendered from its SVG by librsvg; the
// maskable one is the same picture shrunk into the middle 80 %, the safe zone
// that launchers crop to, on a white square.
function png(size, { maskable = false } = {}) {
  const inside = iconSvg.replace(/^[\s\S]*?<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');
  const svg = maskable
    ? '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">' +
      `<rect width="128" height="128" fill="#ffffff"/><g transform="translate(12.8 12.8) scale(0.8)">${inside}</g></svg>`
    : iconSvg;
  return execFileSync(process.env.TETRAFOR_RSVG_CONVERT || 'rsvg-convert', ['--width', String(size), '--height', String(size), '--format', 'png'], {
    input: svg,
  });
}

mkdirSync(site, { recursive: true });
const files = { 'index.html': makePage(true) };
files['icon-192.png'] = png(192);
files['icon-512.png'] = png(512);
files['icon-maskable-512.png'] = png(512, { maskable: true });
files['icon.svg'] = iconSvg;
files['manifest.webmanifest'] = JSON.stringify(
  {
    name: 'Tetrafor',
    short_name: 'Tetrafor',
    // The line a software centre shows under the program's name.
    description: desktop.SUMMARY,
    lang: 'en',
    start_url: './',
    scope: './',
    id: './',
    display: 'standalone',
    background_color: '#efefef',
    theme_color: '#efefef',
    icons: [
      { src: 'icon-192.png', sizes: '192x192', type: 'image/png' },
      { src: 'icon-512.png', sizes: '512x512', type: 'image/png' },
      { src: 'icon-maskable-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable' },
      { src: 'icon.svg', sizes: 'any', type: 'image/svg+xml' },
    ],
  },
  null,
  1
);
// The worker keeps the folder's files under a name that changes with them,
// so that a new build replaces the old one whole.
const version = createHash('sha256');
for (const name of Object.keys(files).sort()) version.update(name).update(files[name]);
files['service-worker.js'] = readFileSync(join(here, 'service-worker.js'), 'utf8')
  .replace('/*@VERSION@*/', JSON.stringify(version.digest('hex').slice(0, 16)))
  .replace('/*@FILES@*/', JSON.stringify(['./', ...Object.keys(files)]));
for (const [name, content] of Object.entries(files)) writeFileSync(join(site, name), content);

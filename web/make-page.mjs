// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// Makes the one self-contained page: the template with its style, the
// window's controls (from the core's table, so that they show before the
// WebAssembly is ready), the core module with its WebAssembly compressed,
// the translations and the script put in place. Fails when the script asks
// for a text that the core's table of texts does not have, so the page's
// texts cannot drift from the window's.
//
// Also makes SITE, the folder for a web server: the same page with a web app
// manifest, icons and a service worker, installable and working offline.
//
// node make-page.mjs OUT SITE TEMPLATE STYLE CORE SCRIPT ICON TS...
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateRawSync, deflateSync } from 'node:zlib';

const [out, site, template, style, core, script, icon, ...tsFiles] = process.argv.slice(2);
if (!tsFiles.length) {
  console.error('usage: node make-page.mjs OUT SITE TEMPLATE STYLE CORE SCRIPT ICON TS...');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));

function unescapeXml(text) {
  return text.replace(/&(#x[0-9a-f]+|#[0-9]+|amp|lt|gt|quot|apos);/gi, (_, e) => {
    const named = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" }[e.toLowerCase()];
    if (named) return named;
    return String.fromCodePoint(e[1] === 'x' || e[1] === 'X' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10));
  });
}

// { sk: { context: { source: translation } } }, from Qt Linguist's files.
const translations = {};
const sources = new Set();
for (const file of tsFiles) {
  const ts = readFileSync(file, 'utf8');
  const language = (/<TS[^>]*\blanguage="([a-z]+)/.exec(ts) || [])[1];
  if (!language) throw new Error(`${file}: no language`);
  const table = (translations[language] ??= {});
  for (const [, body] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const context = unescapeXml(/<name>([\s\S]*?)<\/name>/.exec(body)[1]);
    const messages = (table[context] ??= {});
    for (const [, message] of body.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
      const source = unescapeXml(/<source>([\s\S]*?)<\/source>/.exec(message)[1]);
      const translation = /<translation(?![^>]*type="(?:unfinished|vanished|obsolete)")[^>]*>([\s\S]*?)<\/translation>/.exec(message);
      sources.add(source);
      if (translation && translation[1]) messages[source] = unescapeXml(translation[1]);
    }
  }
}

// The core's own table of texts, from the module the page embeds.
const module = await createRequire(import.meta.url)(resolve(core))({
  wasmBinary: readFileSync(resolve(core).replace(/\.js$/, '.wasm')),
});
const table = JSON.parse(module.UTF8ToString(module._tetrafor_controls()));
const scriptText = readFileSync(script, 'utf8');
const missing = [];
for (const [, key] of scriptText.matchAll(/\bt\(\s*'([^']*)'/g)) {
  if (!(key in table.texts)) missing.push(key);
}
if (missing.length) {
  console.error(`${script}: texts that the core does not have: ${missing.join(', ')}`);
  process.exit(1);
}
// What the page carries: { sk: { key: translation } }, the core's keys for
// the translations of its context, each English source once, in the core.
const byKey = {};
for (const [language, contexts] of Object.entries(translations)) {
  const messages = contexts[table.context] || {};
  byKey[language] = {};
  for (const [key, source] of Object.entries(table.texts)) {
    if (messages[source]) byKey[language][key] = messages[source];
  }
}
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
    return `<${tag} ${attributes.join(' ')}>${tag === 'input' ? '' : `${escapeHtml(c.text)}</${tag}>`}`;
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
  controls: table.controls.map(({ kind, name, box, command, readsBoxes, shortcut, key, meaning, label, description }) => ({
    kind, name, box, command, readsBoxes, shortcut, key, meaning, label, description,
  })),
};

// The WebAssembly, compressed (the page decompresses it with the browser's
// DecompressionStream): a third of its size in base64.
const wasm = readFileSync(resolve(core).replace(/\.js$/, '.wasm'));
const wasmText = deflateRawSync(wasm, { level: 9 }).toString('base64');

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
    CORE: inline(readFileSync(core, 'utf8')),
    DATA: inline(
      `globalThis.TETRAFOR_LAYOUT = ${JSON.stringify(layout)};\n` +
        `globalThis.TETRAFOR_TRANSLATIONS = ${JSON.stringify(byKey)};`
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
  return readFileSync(template, 'utf8').replace(/\/\*@([A-Z_]+)@\*\//g, (whole, name) => {
    if (!(name in parts)) throw new Error(`${template}: unknown part ${name}`);
    return parts[name];
  });
}
writeFileSync(out, makePage(false));

// A PNG of the icon's figure, a red quadrilateral on white, filled by the
// core's own exact rule at `size` pixels.
function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let k = 0; k < 8; ++k) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return ~crc >>> 0;
}
function png(size, corners, padding) {
  const rows = Buffer.alloc(size * (1 + 3 * size), 0xff);
  for (let y = 0; y < size; ++y) rows[y * (1 + 3 * size)] = 0; // no filter
  const ratio = size / 128;
  module.HEAPF32.set(corners.map((v) => padding + v * (1 - (2 * padding) / 128)), module._tetrafor_corner_buffer() / 4);
  module._tetrafor_write_corners();
  const count = module._tetrafor_spans(size, size, ratio);
  const spans = new Int32Array(module.HEAP32.buffer, module._tetrafor_span_data(), 3 * Math.max(count, 0));
  for (let i = 0; i < spans.length; i += 3) {
    const [y, x0, x1] = spans.subarray(i, i + 3);
    for (let x = x0; x < x1; ++x) rows.fill(0, y * (1 + 3 * size) + 1 + 3 * x + 1, y * (1 + 3 * size) + 1 + 3 * x + 3);
  }
  const chunk = (type, data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length);
    head.write(type, 4, 'latin1');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])));
    return Buffer.concat([head, data, tail]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8); // 8-bit RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

mkdirSync(site, { recursive: true });
const files = { 'index.html': makePage(true) };
// The icon's front quadrilateral; the maskable one keeps it inside the
// middle 80 %, the safe zone that launchers crop to.
const figure = [30, 34, 82, 46, 74, 98, 22, 86];
files['icon-192.png'] = png(192, figure, 0);
files['icon-512.png'] = png(512, figure, 0);
files['icon-maskable-512.png'] = png(512, figure, 16);
files['icon.svg'] = iconSvg;
files['manifest.webmanifest'] = JSON.stringify(
  {
    name: 'Tetrafor',
    short_name: 'Tetrafor',
    description: table.texts[table.controls.find((c) => c.name === 'Kresli_B').meaning],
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

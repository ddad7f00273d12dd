// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// Makes the one self-contained page: the template with its style, the core
// module (the WebAssembly inside it), the translations and the script put in
// place. Fails when the script asks for a text that the core's table of
// texts does not have, so the page's texts cannot drift from the window's.
//
// node make-page.mjs OUT TEMPLATE STYLE CORE SCRIPT ICON TS...
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';

const [out, template, style, core, script, icon, ...tsFiles] = process.argv.slice(2);
if (!tsFiles.length) {
  console.error('usage: node make-page.mjs OUT TEMPLATE STYLE CORE SCRIPT ICON TS...');
  process.exit(2);
}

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
const module = await createRequire(import.meta.url)(resolve(core))();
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

// Inline scripts end at the first "</script", wherever it is.
const inline = (text) => text.replace(/<\/(script)/gi, '<\\/$1');
const parts = {
  STYLE: compactStyle(readFileSync(style, 'utf8')),
  CORE: inline(readFileSync(core, 'utf8')),
  TRANSLATIONS: inline(`globalThis.TETRAFOR_TRANSLATIONS = ${JSON.stringify(byKey)};`),
  SCRIPT: inline(compact(scriptText)),
  ICON: Buffer.from(readFileSync(icon, 'utf8').replace(/<!--[\s\S]*?-->\s*/g, '')).toString('base64'),
};
const page = readFileSync(template, 'utf8').replace(/\/\*@([A-Z]+)@\*\//g, (whole, name) => {
  if (!(name in parts)) throw new Error(`${template}: unknown part ${name}`);
  return parts[name];
});
writeFileSync(out, page);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The page's words: the learner's language, the core's texts in it, the
// core's messages written out with the locale's numbers, and a refused text
// quoted as the windows quote it (all held to one table of cases,
// tests/refused-text-quotes.json).

// Made from the core's table when the page was built: the controls are in
// the HTML already, this says what each one does and how it is named.
const layout = globalThis.TETRAFOR_LAYOUT;
const sources = layout.texts;

// The learner's language, if Intl takes its tag: a browser under the C
// locale says "C", which is not one.
function valid(tag) {
  try {
    return typeof tag === 'string' && Intl.getCanonicalLocales(tag).length === 1;
  } catch {
    return false;
  }
}
const locale = [...(navigator.languages || []), navigator.language].find(valid) || 'en';
const language = locale.split('-')[0].toLowerCase();
// The texts of the learner's language, by the core's keys (carried in the
// order of the core's texts).
const translated = (globalThis.TETRAFOR_TRANSLATIONS || {})[language] || [];
const translations = Object.fromEntries(
  Object.keys(sources).flatMap((key, i) => (translated[i] ? [[key, translated[i]]] : []))
);

// A text of the core in the learner's language.
function t(key) {
  return translations[key] || sources[key] || key;
}

// Qt's %1 … %9, each replaced once, so that a refused text holding "%2"
// stays as it was typed.
function arg(template, ...values) {
  return template.replace(/%([1-9])/g, (whole, n) => (n <= values.length ? String(values[n - 1]) : whole));
}

// Intl's number format for the locale; English's where the locale has none.
function numberFormat(options) {
  try {
    return new Intl.NumberFormat(locale, options);
  } catch {
    return new Intl.NumberFormat('en', options);
  }
}
const numberFormats = new Map();
function number({ units, digits, grouped }) {
  const key = `${digits} ${grouped}`;
  if (!numberFormats.has(key)) {
    numberFormats.set(key, numberFormat({ useGrouping: grouped, minimumFractionDigits: digits, maximumFractionDigits: digits }));
  }
  return numberFormats.get(key).format(units / 10 ** digits);
}


// A message of the core written out (see Tetrafor::Message).
function written(message) {
  return arg(
    t(message.text),
    ...message.arguments.map((a) =>
      'verbatim' in a ? a.verbatim : 'quote' in a ? quote(a.quote) : 'message' in a ? written(a.message) : number(a)
    )
  );
}

function signOf(value, options) {
  const part = numberFormat(options).formatToParts(value).find((p) => p.type.endsWith('Sign'));
  return part ? part.value : '';
}
let signs = ['-', '+'];
try {
  signs = [signOf(-1, {}) || '-', signOf(1, { signDisplay: 'always' }) || '+'];
} catch {
  // No Intl at all: the ASCII signs alone.
}

// How a report shows a refused text: at most 32 UTF-16 units of it, in
// whole grapheme clusters, invisible and direction-changing characters as
// their codes, isolated from the sentence around it; then its length.
const QUOTE_MAX = 32;
// Where a browser cannot segment text, code points stand in for clusters.
function graphemes() {
  try {
    return new Intl.Segmenter(locale, { granularity: 'grapheme' });
  } catch {
    return new Intl.Segmenter('en', { granularity: 'grapheme' });
  }
}
const segmenter = globalThis.Intl && Intl.Segmenter
  ? graphemes()
  : {
      segment: (text) => {
        let index = 0;
        return Array.from(text, (segment) => ({ segment, index: (index += segment.length) - segment.length }));
      },
    };
function shownAsCode(c) {
  return /^[\p{Cc}\p{Cf}\p{Cs}\p{Zl}\p{Zp}]$/u.test(c) || (c !== ' ' && /^\p{Zs}$/u.test(c));
}
function shown(cluster) {
  const codes = Array.from(cluster);
  return codes
    .map((c, i) => {
      const joining = c === '\u200d' && i + 1 < codes.length;
      if (!shownAsCode(c) || joining) return c;
      return '[U+' + c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0') + ']';
    })
    .join('');
}
function quote(text) {
  const window = text.slice(0, 4 * QUOTE_MAX);
  let body = '';
  let whole = text.length === 0;
  for (const { segment, index } of segmenter.segment(window)) {
    const end = index + segment.length;
    if (end === window.length && window.length < text.length) break;
    const piece = shown(segment);
    if (body.length + piece.length > QUOTE_MAX) break;
    body += piece;
    if (end === text.length) whole = true;
  }
  const quoted = '\u2068"' + body;
  if (whole) return quoted + '"\u2069';
  const lowSurrogates = (text.match(/[\udc00-\udfff]/g) || []).length;
  const length = { units: text.length - lowSurrogates, digits: 0, grouped: true };
  return quoted + '\u2026"\u2069 ' + arg(t('characterCount'), number(length));
}

function withoutMnemonic(text) {
  return text.replace(/&(&?)/g, '$1');
}

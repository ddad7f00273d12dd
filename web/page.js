// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The page's front end over the core. It builds the window from the core's
// table of controls, runs each command as the desktop does (clear, change
// the shape in the core, fill the core's spans) and keeps the picture so that
// it can paint it again at a new device pixel ratio. Texts come from the
// translation files, keyed by their English source, as on the desktop.
'use strict';

(() => {
  const FORM = 'Tetrafor::Form1';
  const QUOTE = 'Tetrafor::RefusedTextQuote';
  const PAGE = 'Tetrafor::Page';
  const MAX_LENGTH = 256; // a box's bound, as on the desktop
  const RED = 0xff0000ff; // RGBA bytes read as one little-endian word
  const WHITE = 0xffffffff;
  const RANGE = '\u22122147483648 \u2026 2147483647';

  const locale = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
  const language = locale.split('-')[0].toLowerCase();
  const translations = (globalThis.TETRAFOR_TRANSLATIONS || {})[language] || {};

  function tr(source, context = FORM) {
    const translated = translations[context] && translations[context][source];
    return translated || source;
  }

  // Qt's %1 … %9, each replaced once, so that a refused text holding "%2"
  // stays as it was typed.
  function arg(template, ...values) {
    return template.replace(/%([1-9])/g, (whole, n) => (n <= values.length ? String(values[n - 1]) : whole));
  }

  const plainNumber = new Intl.NumberFormat(locale, { useGrouping: false, maximumFractionDigits: 1 });
  const groupedNumber = new Intl.NumberFormat(locale);
  function signOf(value, options) {
    const part = new Intl.NumberFormat(locale, options).formatToParts(value).find((p) => p.type.endsWith('Sign'));
    return part ? part.value : '';
  }
  const signs = [signOf(-1, {}) || '-', signOf(1, { signDisplay: 'always' }) || '+'];

  // How a report shows a refused text: at most 32 UTF-16 units of it, in
  // whole grapheme clusters, invisible and direction-changing characters as
  // their codes, isolated from the sentence around it; then its length.
  const QUOTE_MAX = 32;
  // Where a browser cannot segment text, code points stand in for clusters.
  const segmenter = Intl.Segmenter
    ? new Intl.Segmenter(locale, { granularity: 'grapheme' })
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
    return (
      quoted + '\u2026"\u2069 ' + arg(tr('(%1 characters)', QUOTE), groupedNumber.format(text.length - lowSurrogates))
    );
  }

  function cornerLetter(index) {
    return String.fromCharCode(65 + (index >> 1));
  }
  function boxPhrase(index) {
    return arg(tr(index % 2 === 0 ? 'the x of corner %1' : 'the y of corner %1'), cornerLetter(index));
  }
  function withoutMnemonic(text) {
    return text.replace(/&(&?)/g, '$1');
  }

  // The shape in words, as the desktop gives it to screen readers.
  function describeNumber(value) {
    if (Number.isNaN(value)) return tr('undefined');
    if (!Number.isFinite(value)) return value > 0 ? tr('infinity') : tr('minus infinity');
    if (Math.abs(value) < 1e6) {
      const tenths = Math.round(value * 10) / 10;
      return plainNumber.format(tenths === 0 ? 0 : tenths);
    }
    const exponent = Math.floor(Math.log10(Math.abs(value)));
    const mantissa = Math.round((value / 10 ** exponent) * 100) / 100;
    return arg(
      tr('%1 times 10 to the power of %2'),
      new Intl.NumberFormat(locale, { maximumSignificantDigits: 3 }).format(mantissa),
      plainNumber.format(exponent)
    );
  }

  // The core's eight corner coordinates, x then y of A to D. A view made
  // afresh each time: a grown memory leaves older views empty.
  function cornerBuffer(core) {
    return new Float32Array(core.HEAPF32.buffer, core._tetrafor_corner_buffer(), 8);
  }

  // The window: the controls of the core's table, at their places, with
  // their texts, names and descriptions, in tab order.
  function buildWindow(layout, handlers) {
    const form = document.getElementById('Form1');
    const elements = {};
    const boxes = [];
    let canvas = null;
    form.setAttribute('aria-label', tr('Tetrafor'));
    for (const control of layout.controls) {
      const element = document.createElement({ canvas: 'canvas', box: 'input', button: 'button' }[control.kind]);
      element.id = control.name;
      Object.assign(element.style, {
        left: control.x + 'px',
        top: control.y + 'px',
        width: control.width + 'px',
        height: control.height + 'px',
      });
      if (control.largeFont) element.className = 'large';
      if (control.kind === 'canvas') {
        canvas = { element, width: control.width, height: control.height };
        element.setAttribute('role', 'img');
        element.setAttribute('aria-label', tr('Canvas'));
        element.setAttribute('aria-describedby', 'shapeDescription');
      } else if (control.kind === 'box') {
        const index = boxes.length;
        const letter = cornerLetter(index);
        const x = index % 2 === 0;
        boxes.push(element);
        element.type = 'text';
        element.value = control.text;
        element.maxLength = MAX_LENGTH;
        element.spellcheck = false;
        element.autocomplete = 'off';
        element.setAttribute('aria-label', arg(tr(x ? 'x of corner %1' : 'y of corner %1'), letter));
        element.title = arg(
          tr(x ? 'The x coordinate of corner %1, in whole pixels' : 'The y coordinate of corner %1, in whole pixels'),
          letter
        );
        element.addEventListener('beforeinput', (event) => handlers.insert(event, index));
      } else {
        element.type = 'button';
        element.textContent = control.text;
        const meaning = tr(control.meaning);
        element.setAttribute('aria-description', meaning);
        element.title = control.shortcut ? arg(tr('%1 (%2)'), meaning, control.shortcut) : meaning;
        if (control.shortcut) element.setAttribute('aria-keyshortcuts', control.shortcut);
        if (control.command) element.addEventListener('click', () => handlers.command(control));
      }
      elements[control.name] = element;
      form.appendChild(element);
    }
    return { form, elements, boxes, canvas };
  }

  // The picture on the canvas: the background (none until the first clear,
  // so the window's own colour shows) and the shapes filled since, painted
  // from the core's spans into a picture of device pixels in the core's
  // memory, of which the canvas's image data is a view. It is kept so that
  // it can be painted again at another device pixel ratio.
  function createPicture(core, canvas) {
    const context = canvas.element.getContext('2d');
    let background = 0;
    let fills = [];
    let image = null;
    let pictureAt = 0;
    let ratio = 1;
    // Boxes of device pixels, [left, right) x [top, bottom): where the
    // picture differs from the background, and what the canvas lacks of it.
    // A command puts only the latter on the canvas, once, at its end.
    let marked = null;
    let dirty = null;
    const union = (a, b) =>
      !a ? b : !b ? a : {
        left: Math.min(a.left, b.left),
        top: Math.min(a.top, b.top),
        right: Math.max(a.right, b.right),
        bottom: Math.max(a.bottom, b.bottom),
      };

    // A grown memory needs a new view.
    function view() {
      if (image && image.data.buffer === core.HEAPU8.buffer) return;
      const { width, height } = canvas.element;
      image = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, pictureAt, 4 * width * height), width, height);
    }

    function paint(corners) {
      cornerBuffer(core).set(corners);
      if (!core._tetrafor_paint(RED, ratio)) return null;
      const [left, top, right, bottom] = new Int32Array(core.HEAP32.buffer, core._tetrafor_box(), 4);
      return { left, top, right, bottom };
    }

    return {
      render() {
        // The core rounds the ratio for its spans, as the window's does.
        ratio = window.devicePixelRatio || 1;
        canvas.element.width = Math.round(canvas.width * ratio);
        canvas.element.height = Math.round(canvas.height * ratio);
        pictureAt = core._tetrafor_picture(canvas.element.width, canvas.element.height, background);
        if (!pictureAt) throw new Error(tr('An unknown error occurred.'));
        image = null;
        marked = null;
        for (const corners of fills) marked = union(marked, paint(corners));
        view();
        context.putImageData(image, 0, 0);
        dirty = null;
      },
      clear() {
        const whole = { left: 0, top: 0, right: canvas.element.width, bottom: canvas.element.height };
        const stale = background !== WHITE ? whole : marked;
        if (stale) core._tetrafor_paint_box(stale.left, stale.top, stale.right, stale.bottom, WHITE);
        dirty = union(dirty, stale);
        marked = null;
        background = WHITE;
        fills = [];
      },
      // Fills the shape as the core holds it now.
      fill() {
        core._tetrafor_read_corners();
        const corners = cornerBuffer(core).slice();
        const bits = new Uint32Array(corners.buffer);
        // Filling a shape again over itself changes no pixel: keep it once.
        if (fills.some((f) => new Uint32Array(f.buffer).every((b, i) => b === bits[i]))) return;
        fills.push(corners);
        const painted = paint(corners);
        marked = union(marked, painted);
        dirty = union(dirty, painted);
      },
      // Puts what changed on the canvas.
      flush() {
        if (!dirty) return;
        view();
        context.putImageData(image, 0, 0, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top);
        dirty = null;
      },
    };
  }

  // The reports: modal dialogs, one at a time; while one is open the page is
  // inert. `then` gets the answer when it closes (Escape answers Continue).
  function createReports() {
    let afterReport = null;
    const errorReport = document.getElementById('errorReport');
    const pasteReport = document.getElementById('pasteReport');
    for (const dialog of [errorReport, pasteReport]) {
      dialog.addEventListener('close', () => {
        const then = afterReport;
        afterReport = null;
        if (then) then(dialog.returnValue);
      });
    }
    document.getElementById('continueButton').textContent = withoutMnemonic(tr('&Continue'));
    document.getElementById('quitButton').textContent = withoutMnemonic(tr('&Quit'));
    document.getElementById('okButton').textContent = tr('OK', PAGE);
    function show(dialog, prefix, text, details, then) {
      document.getElementById(prefix + 'Text').textContent = text;
      document.getElementById(prefix + 'Details').textContent = details;
      dialog.setAttribute('aria-label', text);
      afterReport = then;
      dialog.returnValue = '';
      dialog.showModal();
    }
    return {
      open: () => afterReport !== null,
      error: (text, details, then) => show(errorReport, 'error', text, details, then),
      paste: (text, details, then) => show(pasteReport, 'paste', text, details, then),
    };
  }

  async function start() {
    const core = await globalThis.createTetraforCore();
    const layout = JSON.parse(core.UTF8ToString(core._tetrafor_controls()));
    document.documentElement.lang = translations[FORM] ? language : 'en';
    const reports = createReports();
    const { form, elements, boxes, canvas } = buildWindow(layout, { command: runCommand, insert: refuseLongInsert });
    const picture = createPicture(core, canvas);

    // Hands the ten texts of "kresli" to the core and sets the shape.
    const encoder = new TextEncoder();
    function setShapeFromBoxes() {
      const encoded = [...boxes.map((b) => b.value), ...signs].map((t) => encoder.encode(t));
      const total = encoded.reduce((sum, e) => sum + e.length, 0);
      const at = core._tetrafor_text_buffer(total);
      if (!at) throw new Error(tr('An unknown error occurred.'));
      const lengths = new Int32Array(core.HEAP32.buffer, core._tetrafor_length_buffer(), 10);
      let offset = at;
      encoded.forEach((bytes, i) => {
        core.HEAPU8.set(bytes, offset);
        offset += bytes.length;
        lengths[i] = bytes.length;
      });
      return core._tetrafor_set_from_texts();
    }

    // The shape in words, for screen readers: the canvas's description and a
    // live region that they read out.
    const description = document.getElementById('shapeDescription');
    function describeShape() {
      core._tetrafor_read_corners();
      const c = cornerBuffer(core);
      const corners = [0, 1, 2, 3].map((i) =>
        arg(tr('%1 (%2, %3)'), String.fromCharCode(65 + i), describeNumber(c[2 * i]), describeNumber(c[2 * i + 1]))
      );
      const where = [
        tr('The shape is wholly on the canvas.'),
        tr('The shape is partly on the canvas.'),
        tr('The shape is not on the canvas.'),
      ][core._tetrafor_placement(canvas.width, canvas.height)];
      const text = corners.join(tr(', ')) + tr('. ') + where;
      canvas.element.setAttribute('aria-description', text);
      description.textContent = text;
    }
    // Told after the pixels, not before them: a screen reader speaks it
    // later anyway, and commands in quick succession (a held shortcut) are
    // told once, as they end.
    let describing = false;
    function describeSoon() {
      if (describing) return;
      describing = true;
      setTimeout(() => {
        describing = false;
        describeShape();
      }, 0);
    }

    function reportInvalidCoordinate(result) {
      const index = result >> 2;
      const box = boxes[index];
      const details =
        (result & 3) === 2
          ? arg(tr('The box for %1 holds %2, which is outside %3.'), boxPhrase(index), quote(box.value), RANGE)
          : arg(tr('The box for %1 holds %2, which is not a whole number.'), boxPhrase(index), quote(box.value));
      reports.error(tr('The coordinate was not accepted.'), details, (answer) => {
        if (answer === 'quit') return end();
        box.focus();
        box.select();
      });
    }

    function reportFailure(what) {
      reports.error(tr('The command could not be completed.'), what, (answer) => {
        if (answer === 'quit') end();
      });
    }

    // A paste (or drop) that would make a box hold more than it takes is
    // refused whole and reported, as on the desktop; typing stops at the
    // bound by itself.
    function refuseLongInsert(event, index) {
      if (!/^insertFrom(Paste|Drop|YankOrKill)|^insertReplacementText/.test(event.inputType)) return;
      const inserted = event.data ?? (event.dataTransfer ? event.dataTransfer.getData('text/plain') : '');
      const box = event.target;
      const kept = box.value.length - Math.abs((box.selectionEnd ?? 0) - (box.selectionStart ?? 0));
      const wouldHold = kept + inserted.replace(/\r?\n|\r/g, '').length;
      if (wouldHold <= MAX_LENGTH) return;
      event.preventDefault();
      reports.paste(
        tr('The text was not pasted.'),
        arg(
          tr('The box for %1 takes at most %2 characters; with the pasted text it would hold %3.'),
          boxPhrase(index),
          groupedNumber.format(MAX_LENGTH),
          groupedNumber.format(wouldHold)
        ),
        () => box.focus()
      );
    }

    // Quit: the exercise is over. The page stops reacting and says so; a
    // tab that a script opened closes too.
    let ended = false;
    function end() {
      ended = true;
      form.inert = true;
      for (const element of Object.values(elements)) element.disabled = true;
      const notice = document.getElementById('ended');
      notice.textContent = tr('The exercise has ended. You can close this page.', PAGE);
      notice.hidden = false;
      window.close();
    }

    // The one place where a command's errors stop.
    function runCommand(control) {
      if (ended || reports.open()) return;
      try {
        if (control.command === 'refill') {
          picture.fill();
        } else {
          picture.clear();
          if (control.command === 'draw') {
            const result = setShapeFromBoxes();
            if (result > 0) reportInvalidCoordinate(result);
            else if (result < 0) reportFailure(tr('An unknown error occurred.'));
            else picture.fill();
          } else {
            core._tetrafor_apply(control.step);
            picture.fill();
          }
        }
      } catch (error) {
        reportFailure(error && error.message ? String(error.message) : tr('An unknown error occurred.'));
      }
      picture.flush();
      describeSoon();
    }

    // Shortcuts work wherever the focus is, by the key's place on the
    // keyboard, so Alt+K is the same key whatever layout types there.
    const shortcuts = new Map();
    for (const control of layout.controls) {
      if (!control.shortcut) continue;
      const key = control.shortcut.replace(/^Alt\+/, '');
      const code = /^[A-Z]$/.test(key) ? 'Key' + key : /^[0-9]$/.test(key) ? 'Digit' + key : 'Arrow' + key;
      shortcuts.set(code, control);
    }
    document.addEventListener('keydown', (event) => {
      if (!event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      const control = shortcuts.get(event.code);
      if (!control || ended || reports.open()) return;
      event.preventDefault();
      runCommand(control);
    });

    // A move to another screen or a zoom changes the device pixel ratio;
    // browsers tell it by the resolution query, some only by a resize.
    let renderedRatio = window.devicePixelRatio || 1;
    function followRatio() {
      const now = window.devicePixelRatio || 1;
      if (now === renderedRatio) return;
      renderedRatio = now;
      picture.render();
      watchRatio();
    }
    function watchRatio() {
      matchMedia(`(resolution: ${renderedRatio}dppx)`).addEventListener('change', followRatio, { once: true });
    }
    window.addEventListener('resize', followRatio);

    picture.render();
    watchRatio();
    describeShape();
    document.body.dataset.ready = 'true';
    performance.mark('tetrafor-ready'); // the page takes commands from here on
  }

  start().catch((error) => {
    const notice = document.getElementById('ended');
    notice.textContent = String(error);
    notice.hidden = false;
  });
})();

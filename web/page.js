// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The page's front end over the core's exercise (core/Exercise.h). The
// window's controls come in the HTML, made from the core's table when the
// page was built; this names them in the learner's language, runs a
// control's command by its row once the core is loaded, shows the picture
// the core paints, and writes out the sentences the core gives as data: the
// same texts and translation files as the desktop's.
'use strict';

(() => {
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

  // The window: the controls of the core's table, already in the page, at
  // their places and in tab order, named and described in the learner's
  // language.
  function bindWindow(handlers) {
    const form = document.getElementById('Form1');
    const elements = {};
    const boxes = [];
    let canvas = null;
    form.setAttribute('aria-label', t('programName'));
    layout.controls.forEach((control, row) => {
      const element = document.getElementById(control.name);
      // Named, described and given a tooltip as the core words them.
      element.setAttribute('aria-label', written(control.label));
      if (control.description) element.setAttribute('aria-description', written(control.description));
      if (control.tooltip) element.title = written(control.tooltip);
      if (control.kind === 'canvas') {
        canvas = { element, width: element.width, height: element.height };
        element.setAttribute('aria-keyshortcuts', layout.sayShape.shortcut);
      } else if (control.kind === 'box') {
        boxes[control.box] = element;
        element.addEventListener('beforeinput', (event) => handlers.insert(event, control.box));
      } else {
        if (control.command) element.addEventListener('click', () => handlers.command(row));
      }
      elements[control.name] = element;
    });
    return { form, elements, boxes, canvas };
  }

  // Narrower than the window (page.css's query, from the same width).
  const narrow = matchMedia(`(max-width: ${layout.width - 0.02}px)`);

  // The smallest number of whole CSS pixels that holds `pixels` device
  // pixels and is itself whole device pixels, within a few; else the exact
  // fraction.
  function wholeBox(pixels, device) {
    const least = Math.ceil(pixels / device - 1e-6);
    for (let css = least; css < least + 16; ++css) {
      if (Math.abs(css * device - Math.round(css * device)) < 1e-3) return css;
    }
    return pixels / device;
  }

  // The canvas shows the picture that the core paints in its own memory, in
  // device pixels; the canvas's image data is a view on those bytes, and
  // only what changed is put on the canvas.
  function createCanvasView(canvas) {
    const context = canvas.element.getContext('2d');
    let core = null;
    let ratio = 0;
    let size = '';
    // A canvas given a new size has lost its pixels, which the core's
    // picture still holds: all of them go on it again.
    let blank = true;
    // A browser places and sizes the canvas in its layout's units (64ths of
    // a CSS pixel), which at a zoom may fall between device pixels: it would
    // show the canvas resampled, its edges blended. A transform (computed in
    // floating point) moves it onto whole device pixels and makes it exactly
    // its pixels' size. The page scrolls by whole device pixels: its place in
    // the document is what counts.
    let placed = { x: 0, y: 0, sx: 1, sy: 1 };
    // The picture's own pixels, from the canvas's top left corner.
    let picture = { width: canvas.width, height: canvas.height };
    // The width of the form's row, inside its padding.
    function room() {
      const form = canvas.element.parentElement;
      const style = getComputedStyle(form);
      return form.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    }
    // Read in the next frame, after the browser's own layout of it: read at
    // once, the layout would be made for it first, and at the start again
    // before the page could be shown.
    let snapping = 0;
    function snapSoon(device) {
      cancelAnimationFrame(snapping);
      snapping = requestAnimationFrame(() => snap(device));
    }
    function snap(device) {
      const element = canvas.element;
      const box = element.getBoundingClientRect();
      const laidOut = {
        left: box.left + window.scrollX - placed.x,
        top: box.top + window.scrollY - placed.y,
        width: box.width / placed.sx,
        height: box.height / placed.sy,
      };
      if (!laidOut.width || !laidOut.height) return;
      const next = {
        x: Math.round(laidOut.left * device) / device - laidOut.left,
        y: Math.round(laidOut.top * device) / device - laidOut.top,
        sx: element.width / device / laidOut.width,
        sy: element.height / device / laidOut.height,
      };
      if (['x', 'y', 'sx', 'sy'].every((k) => Math.abs(next[k] - placed[k]) < 1e-9)) return;
      placed = next;
      element.style.transform =
        next.x || next.y || next.sx !== 1 || next.sy !== 1 ? `translate(${next.x}px, ${next.y}px) scale(${next.sx}, ${next.sy})` : '';
    }
    return {
      attach(loaded) {
        core = loaded;
      },
      // Sizes the canvas for the screen it is on now: in the window's
      // layout at the device pixel ratio; in the narrow one as large as the
      // screen shows whole, at a ratio the core draws exactly (whole 64ths of
      // a device pixel per unit), in whole device pixels. Says whether
      // anything changed.
      fit() {
        const device = window.devicePixelRatio || 1;
        let next = device;
        let width = Math.round(canvas.width * next);
        let height = Math.round(canvas.height * next);
        // In the window's layout the canvas keeps its place and its size in
        // units from the table; its CSS size is its pixels', moved onto whole
        // device pixels by snapSoon().
        let box = { width: width / device, height: height / device };
        const wide = narrow.matches ? room() : 0;
        if (narrow.matches) {
          const form = canvas.element.parentElement;
          const style = getComputedStyle(form);
          const body = getComputedStyle(document.body);
          const tall =
            document.documentElement.clientHeight -
            [style.paddingTop, style.paddingBottom, body.marginTop, body.marginBottom].reduce((sum, v) => sum + parseFloat(v), 0);
          const scale = Math.min(wide / canvas.width, tall / canvas.height);
          // Chromium shows a canvas whose box is not whole CSS pixels with a
          // row or column lost, or resampled: the box is the smallest one of
          // whole CSS (and device) pixels around the picture, whose pixels
          // fill it from the top left; the few left over stay transparent.
          // A picture too large for the room with its box is drawn smaller.
          for (let sixtyfourths = Math.max(1, Math.floor(device * scale * 64)); ; --sixtyfourths) {
            next = sixtyfourths / 64;
            width = Math.round(canvas.width * next);
            height = Math.round(canvas.height * next);
            box = { width: wholeBox(width, device), height: wholeBox(height, device) };
            if (sixtyfourths <= 1 || (box.width <= wide && box.height <= tall)) break;
          }
        }
        const element = canvas.element;
        // Centred in its row on whole CSS pixels: the browser leaves a
        // fraction of one between device pixels however it is moved after.
        element.style.marginLeft = narrow.matches ? `${Math.max(0, Math.round((wide - box.width) / 2))}px` : '';
        const nextSize = `${width} ${height} ${box.width} ${box.height}`;
        if (next === ratio && nextSize === size) {
          snapSoon(device);
          return false;
        }
        ratio = next;
        size = nextSize;
        blank = true;
        picture = { width, height };
        // One canvas pixel on one device pixel, at any zoom: its CSS size is
        // its pixels' (552 units at 110 % are 607.2 device pixels, which a
        // browser would resample), and it lies on whole device pixels.
        element.width = Math.round(box.width * device);
        element.height = Math.round(box.height * device);
        element.style.width = box.width + 'px';
        element.style.height = box.height + 'px';
        element.dataset.ratio = String(ratio);
        element.dataset.picture = `${width} ${height}`;
        snapSoon(device);
        return true;
      },
      show() {
        if (!core) return;
        const { width, height } = picture;
        const at = core._tetrafor_render(width, height, ratio);
        if (!at) throw new Error(t('unknownError'));
        let [left, top, right, bottom] = new Int32Array(core.HEAP32.buffer, core._tetrafor_box(), 4);
        if (blank) [left, top, right, bottom] = [0, 0, width, height];
        blank = false;
        if (left >= right || top >= bottom) return;
        // A view made afresh each time: a grown memory leaves older views empty.
        const image = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, at, 4 * width * height), width, height);
        context.putImageData(image, 0, 0, left, top, right - left, bottom - top);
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
    document.getElementById('continueButton').textContent = withoutMnemonic(t('continue'));
    document.getElementById('quitButton').textContent = withoutMnemonic(t('quit'));
    document.getElementById('okButton').textContent = t('ok');
    // A report of the core: {title, details, box}.
    function show(dialog, prefix, report, then) {
      const title = t(report.title);
      const sentence = written(report.details);
      document.getElementById(prefix + 'Text').textContent = title;
      document.getElementById(prefix + 'Details').textContent = sentence;
      const spoken = document.getElementById(prefix + 'Spoken');
      spoken.textContent = '';
      dialog.setAttribute('aria-label', title);
      afterReport = then;
      dialog.returnValue = '';
      dialog.showModal();
      // Screen readers read a page's dialog by its focused button alone: the
      // report is said through the dialog's own live region, once it is
      // open, in one piece, without the marks that isolate the quote for
      // the eye.
      setTimeout(() => {
        if (dialog.open) spoken.textContent = `${title} ${sentence.replace(/[\u2066-\u2069]/g, '')}`;
      }, 150);
    }
    return {
      // Open as long as a dialog shows, not until its close event has run:
      // a command right after the dialog closed is taken, not dropped.
      open: () => errorReport.open || pasteReport.open,
      error: (report, then) => show(errorReport, 'error', report, then),
      paste: (report, then) => show(pasteReport, 'paste', report, then),
    };
  }

  // The core: its JavaScript, and its WebAssembly, which page-early.js has
  // compiled. Instantiated at once where the browser allows it: the browser's
  // asynchronous way ends in a task of its own, after the first frame.
  function loadCore() {
    return new Promise((resolve, reject) => {
      globalThis
        .createTetraforCore({
          instantiateWasm(imports, receive) {
            globalThis.TETRAFOR_CORE.then((module) => {
              let instance;
              try {
                instance = new WebAssembly.Instance(module, imports);
              } catch (error) {
                if (!(error instanceof RangeError)) throw error;
                return WebAssembly.instantiate(module, imports).then((late) => receive(late, module));
              }
              receive(instance, module);
            }).catch(reject);
            return {};
          },
        })
        .then(resolve, reject);
    });
  }

  // Puts texts one after another in the core's text buffer, as UTF-8;
  // returns their lengths in bytes.
  const encoder = new TextEncoder();
  function handTextsTo(core, texts) {
    const encoded = texts.map((text) => encoder.encode(text));
    const at = core._tetrafor_text_buffer(encoded.reduce((sum, e) => sum + e.length, 0));
    if (!at) throw new Error(t('unknownError'));
    let offset = at;
    for (const bytes of encoded) {
      core.HEAPU8.set(bytes, offset);
      offset += bytes.length;
    }
    return encoded.map((bytes) => bytes.length);
  }

  // Hands the ten texts that "kresli" reads to the core: the eight boxes, then
  // the locale's signs.
  function handBoxesTo(core, boxes) {
    const lengths = handTextsTo(core, [...boxes.map((b) => b.value), ...signs]);
    new Int32Array(core.HEAP32.buffer, core._tetrafor_length_buffer(), 10).set(lengths);
  }

  // The shape in words, for screen readers: the canvas's description and,
  // after a command or when asked, a live region that they read out.
  function createShapeVoice(canvas, heldKey) {
    const region = document.getElementById('shapeDescription');
    // Orca drops a live region's text that is the same as the last one it
    // was given (after "button9", or when asked again): every other time a
    // trailing no-break space, which it trims, makes it new. Firefox tells
    // only what changed in a region's text, so the region is emptied first
    // and written a moment later, whole.
    let alternate = false;
    let writing = 0;
    let describing = false;
    // While a shortcut's key is held, what its commands say waits, and only
    // the last is said as the key comes up: the core decides (heldKey, the
    // bits of tetrafor_held_key), the page keeps the words and the timer.
    let waiting = null;
    let releasing = 0;
    function follow(next) {
      if (next & 6) clearTimeout(releasing);
      if (next & 2) releasing = setTimeout(release, layout.heldKeyReleaseMissedMs);
      if (next & 1) {
        speak(waiting);
        waiting = null;
      }
    }
    const release = () => follow(heldKey(2));
    // Firefox on X passes a held key's repeats on as the X server sends
    // them, each a release and a press at once: the key is up when no press
    // follows within a moment.
    function keyUp() {
      clearTimeout(releasing);
      releasing = setTimeout(release, 100);
    }
    function describe(text, aloud) {
      canvas.element.setAttribute('aria-description', text);
      if (!aloud) return;
      waiting = text;
      follow(heldKey(1));
    }
    function speak(text) {
      alternate = !alternate;
      const said = alternate ? text : text + '\u00a0';
      region.textContent = '';
      clearTimeout(writing);
      writing = setTimeout(() => {
        region.textContent = said;
      }, 30);
    }
    return {
      // Described, not said: at the start nothing has happened yet.
      describe: (words) => describe(words(), false),
      say: (words) => describe(words(), true),
      // Told after the pixels, not before them: a screen reader speaks it
      // later anyway, and commands in one turn are told once, as they end.
      saySoon(words) {
        if (describing) return;
        describing = true;
        setTimeout(() => {
          describing = false;
          describe(words(), true);
        }, 0);
      },
      keyDown: () => follow(heldKey(0)),
      keyUp,
      release,
    };
  }

  // Shortcuts work wherever the focus is. The core tells which command a key
  // pressed with Alt asks for, from what the key types on the learner's
  // layout and where it lies (named as on a US keyboard): Alt+Z is the key
  // labelled Z on a QWERTZ keyboard, Alt+9 the key labelled 9 on a Slovak
  // one, which types "í" without Shift.
  function listenForShortcuts({ shortcutOf, command, sayShape, blocked, voice }) {
    const placeOf = (code) => /^(?:Key|Digit|Arrow)(.+)$/.exec(code)?.[1] ?? '';
    document.addEventListener('keydown', (event) => {
      if (!event.altKey || event.ctrlKey || event.metaKey || blocked()) return;
      const typed = event.key.startsWith('Arrow') ? event.key.slice('Arrow'.length) : event.key;
      const place = placeOf(event.code);
      if (!place && [...typed].length !== 1) return; // Alt itself, or a key no shortcut uses
      const asked = shortcutOf(typed, place, (row) => {
        voice.keyDown();
        if (row === -2) sayShape();
        else command(row);
      });
      if (asked) event.preventDefault();
    });
    // Any key coming up, or the page losing the keys, ends a held shortcut.
    document.addEventListener('keyup', (event) => {
      if (!event.repeat) voice.keyUp();
    });
    window.addEventListener('blur', () => voice.release());
  }

  // A label is never cut: where the learner's font, text spacing or zoom
  // makes it wider (or taller) than its button, it is drawn as large as
  // fits, as the window does. The scale is a transform, which leaves the
  // label's own size as it is: measuring it again finds the same scale.
  function keepLabelsWhole(buttons) {
    const fit = (button) => {
      const label = button.firstElementChild;
      const style = getComputedStyle(button);
      const room = {
        width: button.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
        height: button.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom),
      };
      // Its unscaled size, to the fraction of a pixel.
      const current = Number(label.style.getPropertyValue('--fit')) || 1;
      const { width, height } = label.getBoundingClientRect();
      if (!width || !height || room.width <= 0 || room.height <= 0) return;
      const scale = Math.min(1, (room.width * current) / width, (room.height * current) / height);
      const wanted = scale < 1 ? String(Math.floor(scale * 1000) / 1000) : '';
      if (label.style.getPropertyValue('--fit') !== wanted) label.style.setProperty('--fit', wanted);
    };
    if (!('ResizeObserver' in window)) return buttons.forEach(fit);
    const watching = new ResizeObserver((entries) => {
      for (const entry of entries) fit(entry.target.closest('button'));
    });
    for (const button of buttons) {
      watching.observe(button);
      watching.observe(button.firstElementChild);
    }
  }

  // A move to another screen or a zoom changes the device pixel ratio;
  // browsers tell it by the resolution query, some only by a resize. A
  // turned phone changes the room the canvas has.
  function followTheScreen(view) {
    let renderedRatio = window.devicePixelRatio || 1;
    function refit() {
      if (view.fit()) view.show();
    }
    function followRatio() {
      renderedRatio = window.devicePixelRatio || 1;
      refit();
      watchRatio();
    }
    function watchRatio() {
      matchMedia(`(resolution: ${renderedRatio}dppx)`).addEventListener('change', followRatio, { once: true });
    }
    window.addEventListener('resize', refit);
    narrow.addEventListener('change', refit);
    watchRatio();
  }

  // Quit: the exercise is over. The page stops reacting and says so; a tab
  // that a script opened closes too.
  function showEnded(form, elements) {
    form.inert = true;
    for (const element of Object.values(elements)) element.disabled = true;
    // Shown first and written a moment later: a status that appears with its
    // text already in it is not read out.
    const notice = document.getElementById('ended');
    notice.hidden = false;
    setTimeout(() => {
      notice.textContent = t('exerciseEnded');
    }, 150);
    window.close();
  }

  const failure = (what) => ({
    title: 'commandFailed',
    details: { text: 'none', arguments: [{ verbatim: what }] },
    box: -1,
  });

  // Everything but the commands works before the core is ready; a command
  // given before it waits for it.
  function start() {
    const loading = loadCore();
    document.documentElement.lang = Object.keys(translations).length ? language : 'en';
    const reports = createReports();
    const { form, elements, boxes, canvas } = bindWindow({ command: runCommand, insert: refuseLongInsert });
    form.inert = false;
    keepLabelsWhole(Object.values(elements).filter((element) => element.tagName === 'BUTTON'));
    const view = createCanvasView(canvas);
    view.fit();
    let core = null;
    // Before the core is ready nothing is said but at once.
    const voice = createShapeVoice(canvas, (event) => (core ? core._tetrafor_held_key(event) : event === 1 ? 1 : 0));
    let ended = false;
    const waiting = [];
    const json = (at) => JSON.parse(core.UTF8ToString(at));
    const shapeInWords = () => written(json(core._tetrafor_shape_in_words()));

    function showReport(report) {
      reports.error(report, (answer) => {
        if (answer === 'quit') return end();
        if (report.box < 0) return;
        boxes[report.box].focus();
        boxes[report.box].select();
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
      if (wouldHold <= layout.maxLength) return;
      event.preventDefault();
      // Before the core is ready the box stays as it was, unreported.
      if (core) reports.paste(json(core._tetrafor_paste_report(index, wouldHold)), () => box.focus());
    }

    function end() {
      ended = true;
      waiting.length = 0;
      showEnded(form, elements);
    }

    // The one place where a command's errors stop.
    function runCommand(row) {
      if (ended || reports.open()) return;
      if (!core) {
        waiting.push(() => runCommand(row));
        return;
      }
      let report = null;
      try {
        if (layout.controls[row].readsBoxes) handBoxesTo(core, boxes);
        const result = core._tetrafor_run(row);
        if (result < 0) return;
        if (result > 0) report = json(core._tetrafor_report());
        view.show();
      } catch (error) {
        report = failure(error && error.message ? String(error.message) : t('unknownError'));
      }
      voice.saySoon(shapeInWords);
      if (report) showReport(report);
    }

    // Before the core is ready, a key that may be a shortcut waits for it
    // too, and the browser does nothing with it meanwhile.
    function shortcutOf(typed, place, run) {
      if (!core) {
        waiting.push(() => shortcutOf(typed, place, run));
        return true;
      }
      const row = core._tetrafor_shortcut(...handTextsTo(core, [typed, place]));
      if (row !== -1) run(row);
      return row !== -1;
    }

    listenForShortcuts({
      shortcutOf,
      command: runCommand,
      sayShape: () => core && voice.say(shapeInWords),
      blocked: () => ended || reports.open(),
      voice,
    });
    followTheScreen(view);

    return loading.then((loaded) => {
      core = loaded;
      // The canvas is as untouched as the core's new picture: nothing to
      // show yet.
      view.attach(core);
      voice.describe(shapeInWords);
      document.body.dataset.ready = 'true';
      performance.mark('tetrafor-ready'); // the page takes commands from here on
      for (const given of waiting.splice(0)) given();
    });
  }

  // The hosted page (which names a manifest) keeps itself for offline use.
  // Its worker is registered once the page has loaded: asked at every load
  // (after the first, only whether it has changed), it cost a millisecond of
  // the start.
  function keepOffline() {
    if (!document.querySelector('link[rel="manifest"]') || !('serviceWorker' in navigator)) return;
    const register = () => navigator.serviceWorker.register('service-worker.js').catch(() => {});
    if (document.readyState === 'complete') register();
    else window.addEventListener('load', register, { once: true });
  }

  // Nothing may leave the learner a blank page: whatever stops the start is
  // said, in the learner's language.
  function cannotStart(error) {
    const notice = document.getElementById('startFailure');
    notice.textContent = `${t('cannotStart')} (${error && error.message ? error.message : error})`;
    notice.hidden = false;
    document.getElementById('Form1').inert = true;
    document.body.dataset.failed = 'true';
  }
  try {
    start().catch(cannotStart);
    keepOffline();
  } catch (error) {
    cannotStart(error);
  }
})();

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The start: the page's front end over the core's exercise (core/Exercise.h).
// The window's controls come in the HTML, made from the core's table when the
// page was built; this names them in the learner's language, runs a
// control's command by its row once the core is loaded, shows the picture
// the core paints, and writes out the sentences the core gives as data: the
// same texts and translation files as the desktop's. The one place where a
// command's errors stop is runCommand().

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

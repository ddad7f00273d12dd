// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The window's controls, already in the page: named in the learner's
// language, their labels kept whole, and all of them stopped when the
// exercise ends.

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

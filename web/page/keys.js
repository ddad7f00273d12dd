// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The shortcuts, by the key's label on the learner's keyboard.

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

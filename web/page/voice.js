// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// What screen readers say of the shape, and when.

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

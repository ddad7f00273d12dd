// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The canvas: the core's picture on it, one pixel on one device pixel at
// any zoom and on any screen, in the window's layout or a phone's.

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

// The canvas in the narrow layout, for a picture of `units` (its width and
// height) on a screen of `device` pixels to the CSS pixel, with `wide` x
// `tall` CSS pixels of room: as large as the screen shows whole, at a ratio
// the core draws exactly (whole 64ths of a device pixel per unit), in whole
// device pixels, centred in its row on a whole CSS pixel (the browser leaves
// a fraction of one between device pixels however it is moved after).
function narrowCanvas(units, device, wide, tall) {
  const scale = Math.min(wide / units.width, tall / units.height);
  // Chromium shows a canvas whose box is not whole CSS pixels with a row or
  // column lost, or resampled: the box is the smallest one of whole CSS (and
  // device) pixels around the picture, whose pixels fill it from the top
  // left; the few left over stay transparent. A picture too large for the
  // room with its box is drawn smaller.
  for (let sixtyfourths = Math.max(1, Math.floor(device * scale * 64)); ; --sixtyfourths) {
    const ratio = sixtyfourths / 64;
    const width = Math.round(units.width * ratio);
    const height = Math.round(units.height * ratio);
    const box = { width: wholeBox(width, device), height: wholeBox(height, device) };
    if (sixtyfourths <= 1 || (box.width <= wide && box.height <= tall)) {
      return { ratio, width, height, box, left: Math.max(0, Math.round((wide - box.width) / 2)) };
    }
  }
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
    // layout at the device pixel ratio; in the narrow one as narrowCanvas()
    // says. Says whether anything changed.
    fit() {
      const device = window.devicePixelRatio || 1;
      let next = device;
      let width = Math.round(canvas.width * next);
      let height = Math.round(canvas.height * next);
      // In the window's layout the canvas keeps its place and its size in
      // units from the table; its CSS size is its pixels', moved onto whole
      // device pixels by snapSoon().
      let box = { width: width / device, height: height / device };
      let left = '';
      if (narrow.matches) {
        const form = canvas.element.parentElement;
        const style = getComputedStyle(form);
        const body = getComputedStyle(document.body);
        const tall =
          document.documentElement.clientHeight -
          [style.paddingTop, style.paddingBottom, body.marginTop, body.marginBottom].reduce((sum, v) => sum + parseFloat(v), 0);
        const fitted = narrowCanvas(canvas, device, room(), tall);
        ({ ratio: next, width, height, box } = fitted);
        left = `${fitted.left}px`;
      }
      const element = canvas.element;
      element.style.marginLeft = left;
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

// What the page shows of the picture at the sizes visitors have: the window's rule in device
// pixels (whole factors pixel for pixel, only the last fraction smoothed) and, below one
// device pixel per screen pixel, a reduction that loses no line.
import {ProgramPage} from "./browser.mjs";

// The place the window's rule gives the picture in a stage of width x height device pixels
// (the 4:3 area, whole factors, kept as they are when they come within 3 % of it).
export function windowFit(width, height) {
  const fitWidth = Math.max(1, Math.min(width, Math.floor((height * 4) / 3)));
  const fitHeight = Math.max(1, Math.min(height, Math.floor((width * 3) / 4)));
  const scaleX = Math.max(1, Math.floor(fitWidth / 640));
  const scaleY = Math.max(1, Math.floor(fitHeight / 350));
  const close = (part, whole) => part <= whole && part * 100 >= whole * 97;
  if (close(640 * scaleX, fitWidth) && close(350 * scaleY, fitHeight)) {
    return {width: 640 * scaleX, height: 350 * scaleY, scaleX, scaleY, smooth: false};
  }
  return {width: fitWidth, height: fitHeight, scaleX, scaleY, smooth: true};
}

// The linear step's weights as the browser's renderer keeps them, in sixteenths rounded
// down, and how far its arithmetic may round from them.
const weightInSixteenths = (weight) => Math.floor(weight * 16) / 16;
const TOLERANCE = 2;
function pixel(image, x, y) {
  const at = (y * image.width + x) * 4;
  return [image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]];
}

function luminance([r, g, b]) {
  return 0.299 * r + 0.587 * g + 0.114 * b;
}

// The shown canvas against the picture enlarged by whole factors and then by a linear step
// (texel centres, edges clamped). Where the four texels of that step are one screen pixel
// the colour must be that pixel's exactly; elsewhere within rounding of the linear step.
export function sharpBilinearProblems(picture, shown, fit) {
  const sharpWidth = 640 * fit.scaleX;
  const sharpHeight = 350 * fit.scaleY;
  const clampTo = (value, size) => Math.min(size - 1, Math.max(0, value));
  const problems = [];
  let exact = 0;
  for (let y = 0; y < shown.height && problems.length < 3; y++) {
    const v = ((y + 0.5) * sharpHeight) / shown.height - 0.5;
    const top = Math.floor(v);
    const rows = [clampTo(top, sharpHeight), clampTo(top + 1, sharpHeight)].map((r) => Math.floor(r / fit.scaleY));
    const wy = weightInSixteenths(v - top);
    for (let x = 0; x < shown.width && problems.length < 3; x++) {
      const u = ((x + 0.5) * sharpWidth) / shown.width - 0.5;
      const left = Math.floor(u);
      const columns = [clampTo(left, sharpWidth), clampTo(left + 1, sharpWidth)].map((c) => Math.floor(c / fit.scaleX));
      const wx = weightInSixteenths(u - left);
      const corners = [[0, 0], [1, 0], [0, 1], [1, 1]].map(([i, j]) => pixel(picture, columns[i], rows[j]));
      const weights = [(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy];
      const expected = [0, 1, 2].map((c) => corners.reduce((sum, corner, k) => sum + corner[c] * weights[k], 0));
      const got = pixel(shown, x, y);
      // Texels of no weight do not count.
      const single = (columns[0] === columns[1] || wx === 0) && (rows[0] === rows[1] || wy === 0);
      const allowed = single ? 0 : TOLERANCE;
      if (single) exact++;
      if (got.some((value, c) => Math.abs(value - expected[c]) > allowed)) {
        problems.push(`(${x}, ${y}) shows ${got} where ${expected.map(Math.round)} belongs` +
                      (single ? ", the colour of one screen pixel" : ""));
      }
    }
  }
  if (exact === 0) problems.push("no shown pixel falls within one screen pixel's whole-factor block");
  return problems;
}

// Every vertical and horizontal line of the picture, 8 pixels or longer, is still seen: the
// shown pixels over its middle come to at least a quarter of its brightness.
export function lostLineProblems(picture, shown) {
  const problems = [];
  const shownAt = (x, y) => Math.floor(((x + 0.5) * shown.width) / 640);
  const shownRow = (y) => Math.floor(((y + 0.5) * shown.height) / 350);
  const brightestNear = (sx, sy) => {
    let best = 0;
    for (let dy = -1; dy <= 1; dy++) {
      for (let dx = -1; dx <= 1; dx++) {
        const x = Math.min(shown.width - 1, Math.max(0, sx + dx));
        const y = Math.min(shown.height - 1, Math.max(0, sy + dy));
        best = Math.max(best, luminance(pixel(shown, x, y)));
      }
    }
    return best;
  };
  const checkRun = (x, y, length, across) => {
    const brightness = luminance(pixel(picture, x, y));
    if (length < 8 || brightness === 0) return;
    if (brightestNear(shownAt(x), shownRow(y)) < brightness / 4) {
      problems.push(`the ${across ? "horizontal" : "vertical"} line through (${x}, ${y}) is lost`);
    }
  };
  const same = (a, b) => a.every((value, c) => value === b[c]);
  for (let x = 0; x < 640; x++) {
    for (let y = 0, start = 0; y <= 350; y++) {
      if (y === 350 || !same(pixel(picture, x, y), pixel(picture, x, start))) {
        checkRun(x, Math.floor((start + y - 1) / 2), y - start, false);
        start = y;
      }
    }
  }
  for (let y = 0; y < 350; y++) {
    for (let x = 0, start = 0; x <= 640; x++) {
      if (x === 640 || !same(pixel(picture, x, y), pixel(picture, start, y))) {
        checkRun(Math.floor((start + x - 1) / 2), y, x - start, true);
        start = x;
      }
    }
  }
  return problems.slice(0, 3);
}

// The pictures looked at: the menu (boxes and text) and the concave pair's view, whose many
// sides a reduction by whole screen pixels would drop.
const PICTURES = [
  {name: "the menu", keys: []},
  {name: "the view of pdat7", keys: ["f", ..."pdat7", "Enter"]},
];

const SIZES = [
  {name: "1366 x 768", viewport: {width: 1366, height: 768}},
  {name: "390 x 844", viewport: {width: 390, height: 844}},
  {name: "2560 x 1440", viewport: {width: 2560, height: 1440}},
  {name: "390 x 844 at 3 device pixels a CSS pixel",
   viewport: {width: 390, height: 844, deviceScaleFactor: 3}},
];

async function scalingProblems(browser, pageUrl, viewport) {
  const program = await ProgramPage.open(browser, pageUrl, viewport);
  const problems = [];
  try {
    for (const {name, keys} of PICTURES) {
      for (const key of keys) await program.perform({action: "keys", keys: [key]});
      const picture = await program.shot();
      const shown = await program.shownScreen();
      const stage = await program.page.$eval("#stage", (element) => [element.clientWidth, element.clientHeight]);
      const ratio = viewport.deviceScaleFactor ?? 1;
      const fit = windowFit(Math.round(stage[0] * ratio), Math.round(stage[1] * ratio));
      const said = (problem) => `${name}: ${problem}`;
      if (shown.width !== fit.width || shown.height !== fit.height) {
        problems.push(said(`shown at ${shown.width} x ${shown.height} device pixels, not ${fit.width} x ${fit.height}`));
        continue;
      }
      const reduced = fit.width < 640 || fit.height < 350;
      problems.push(...(reduced ? lostLineProblems(picture, shown) : sharpBilinearProblems(picture, shown, fit)).map(said));
    }
    problems.push(...program.errors.map((error) => `console error: ${error}`));
  } finally {
    await program.close();
  }
  return problems;
}

export const scalingChecks = SIZES.map(({name, viewport}) => ({
  name: `the screen shown at ${name}`,
  run: ({browser, pageUrl}) => scalingProblems(browser, pageUrl, viewport),
}));

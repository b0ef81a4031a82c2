// The page on a phone: its notice and on-screen keys, a pair marked with taps and finished
// with long presses, driven to a union with the on-screen keys and the text field, the same
// screen as the native program's for the same clicks; and a layout that fits 360 px.
import fs from "node:fs";
import path from "node:path";
import {ProgramPage} from "./browser.mjs";
import {replayIn} from "./native_program.mjs";
import {screenDifference} from "./screen_difference.mjs";

const PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const NARROW_PHONE = {width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const LONG_PRESS_MS = 800;

// Screen pixels of the vertices tapped, A then B; each polygon ends with a long press on its
// last vertex.
const PAIR = [[[100, 300], [300, 300], [200, 100]], [[150, 250], [350, 250], [250, 50]]];

// A whole CSS point of the page near the middle of screen pixel (x, y), as a finger gives
// them, and the screen pixel it falls on.
async function pagePoint(program, x, y) {
  const box = await program.page.$eval("#screen", (canvas) => {
    const rect = canvas.getBoundingClientRect();
    return {left: rect.left, top: rect.top, width: rect.width, height: rect.height};
  });
  const pointX = Math.round(box.left + ((x + 0.5) * box.width) / 640);
  const pointY = Math.round(box.top + ((y + 0.5) * box.height) / 350);
  return {
    x: pointX, y: pointY,
    screenX: Math.floor(((pointX - box.left) * 640) / box.width),
    screenY: Math.floor(((pointY - box.top) * 350) / box.height),
  };
}

async function tapKey(program, key) {
  const button = await program.page.$(`#touch-keys button[data-key="${key}"]`);
  await button.tap();
  await program.settle();
}

async function typeInField(program, text) {
  await program.page.type("#typed", text);
  await program.settle();
}

async function touchSessionProblems({browser, pageUrl, replay, out}) {
  const program = await ProgramPage.open(browser, pageUrl, PHONE);
  const problems = [];
  try {
    const hidden = await program.page.evaluate(() => ["touch-notice", "touch-keys"]
      .filter((id) => document.getElementById(id).hidden));
    if (hidden.length > 0) problems.push(`on a phone the page hides ${hidden.join(" and ")}`);
    await typeInField(program, "s");
    const script = ["key s"];
    for (const polygon of PAIR) {
      for (const [x, y] of polygon) {
        const point = await pagePoint(program, x, y);
        await program.page.touchscreen.tap(point.x, point.y);
        await program.settle();
        script.push(`mouse move ${point.screenX} ${point.screenY}`, "mouse down left", "mouse up left");
      }
      const [x, y] = polygon[polygon.length - 1];
      const point = await pagePoint(program, x, y);
      await program.page.touchscreen.touchStart(point.x, point.y);
      await new Promise((resolve) => setTimeout(resolve, LONG_PRESS_MS));
      await program.page.touchscreen.touchEnd();
      await program.settle();
      script.push("mouse down right", "mouse up right");
    }
    await tapKey(program, "Enter");
    await typeInField(program, "u");
    await tapKey(program, "Enter");
    script.push("key Enter", "key u", "key Enter", "shot union.png");
    const folder = path.join(out, "phone");
    fs.rmSync(folder, {recursive: true, force: true});
    const run = replayIn(replay, folder, script.join("\n"));
    const difference = screenDifference(await program.shot(), run.shot("union.png"));
    if (difference) problems.push(`the union differs from the native one: ${difference}`);
    problems.push(...program.errors.map((error) => `console error: ${error}`));
  } finally {
    await program.close();
  }
  return problems;
}

async function narrowLayoutProblems({browser, pageUrl}) {
  const program = await ProgramPage.open(browser, pageUrl, NARROW_PHONE);
  const problems = [];
  try {
    const layout = await program.page.evaluate(() => ({
      pageWidth: document.scrollingElement.scrollWidth,
      outside: [...document.querySelectorAll("#touch-keys button, #typed, #screen")]
        .filter((element) => {
          const box = element.getBoundingClientRect();
          return box.left < 0 || box.right > window.innerWidth + 0.5 || box.width === 0;
        })
        .map((element) => element.dataset.key ?? element.id),
    }));
    if (layout.pageWidth > NARROW_PHONE.width) problems.push(`the page is ${layout.pageWidth} px wide`);
    if (layout.outside.length > 0) problems.push(`not within the width: ${layout.outside.join(", ")}`);
  } finally {
    await program.close();
  }
  return problems;
}

export const phoneChecks = [
  {name: "a phone marks a pair with taps and long presses and shows its union", run: touchSessionProblems},
  {name: "the page fits a phone 360 px wide", run: narrowLayoutProblems},
];

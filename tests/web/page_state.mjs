// What the page says of itself: the tab's title as the window's, the pointer hidden only in
// screen entry, a click in the menu that is no vertex of the entry after it, and a load that
// failed saying what failed and how to try again.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {pathToFileURL} from "node:url";
import {ProgramPage} from "./browser.mjs";
import {replayIn} from "./native_program.mjs";
import {screenDifference} from "./screen_difference.mjs";

function shown(program) {
  return program.page.evaluate(() => ({
    title: document.title,
    pointer: getComputedStyle(document.getElementById("screen")).cursor,
  }));
}

// Each step's keys, then the title and the pointer over the canvas that must follow.
const SCENES = [
  {keys: [], title: "VOXTELA — no polygons — menu", pointer: "auto"},
  {keys: ["f", ..."pdat1", "Enter"], title: "VOXTELA — pdat1 — view", pointer: "auto"},
  {keys: ["x"], title: "VOXTELA — pdat1 — menu", pointer: "auto"},
  {keys: ["s"], title: "VOXTELA — pdat1 — screen entry", pointer: "none"},
  {keys: ["Escape"], title: "VOXTELA — no polygons — menu", pointer: "auto"},
];

async function sceneProblems({browser, pageUrl}) {
  const program = await ProgramPage.open(browser, pageUrl);
  const problems = [];
  try {
    for (const {keys, title, pointer} of SCENES) {
      for (const key of keys) await program.perform({action: "keys", keys: [key]});
      const now = await shown(program);
      if (now.title !== title) problems.push(`after ${keys.join(" ") || "the start"}: the title is "${now.title}", not "${title}"`);
      if (now.pointer !== pointer) problems.push(`after ${keys.join(" ") || "the start"}: the pointer is "${now.pointer}", not "${pointer}"`);
    }
    problems.push(...program.errors.map((error) => `console error: ${error}`));
  } finally {
    await program.close();
  }
  return problems;
}

// The click that gives the canvas the focus, in the menu, then the screen entry with one
// step of the cursor: the same screen as the native program's without the click.
async function focusingClickProblems({browser, pageUrl, replay, out}) {
  const program = await ProgramPage.open(browser, pageUrl);
  const problems = [];
  try {
    await program.page.evaluate(() => document.activeElement.blur());
    const steps = [{action: "move", x: 300, y: 100}, {action: "down", button: "left"},
                   {action: "up", button: "left"}, {action: "keys", keys: ["s", "+", "ArrowRight"]}];
    for (const step of steps) await program.perform(step);
    const folder = path.join(out, "focusing click");
    fs.rmSync(folder, {recursive: true, force: true});
    const run = replayIn(replay, folder, "key s\nkey +\nkey Right\nshot entry.png");
    const difference = screenDifference(await program.shot(), run.shot("entry.png"));
    if (difference) problems.push(`the screen entry differs from the native one: ${difference}`);
    problems.push(...program.errors.map((error) => `console error: ${error}`));
  } finally {
    await program.close();
  }
  return problems;
}

// The page's folder without the program in it, as a copy that lost voxtela.js would be.
async function failedLoadProblems({browser, pageDir}) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "voxtela-page-"));
  const problems = [];
  const page = await browser.newPage();
  try {
    for (const name of fs.readdirSync(pageDir)) {
      if (name !== "voxtela.js") fs.copyFileSync(path.join(pageDir, name), path.join(folder, name));
    }
    await page.goto(pathToFileURL(path.join(folder, "index.html")).href);
    await page.waitForFunction(() => !/Loading/.test(document.getElementById("notice").textContent),
                               {timeout: 10000});
    const said = await page.$eval("#notice", (notice) => notice.textContent);
    for (const [wanted, what] of [[/could not be loaded/, "that the load failed"],
                                  [/voxtela\.js/, "what failed to load"],
                                  [/make web/, "how to build it"], [/Try again/, "how to retry"]]) {
      if (!wanted.test(said)) problems.push(`the notice "${said}" does not say ${what}`);
    }
  } finally {
    await page.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
  return problems;
}

export const stateChecks = [
  {name: "the title and the pointer follow the program as the window's do", run: sceneProblems},
  {name: "a click in the menu is no vertex of the screen entry after it", run: focusingClickProblems},
  {name: "a page without its program says what failed and how to try again", run: failedLoadProblems},
];

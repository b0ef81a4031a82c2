// The keyboard on the page: keys typed ahead all handled before the program next waits
// idle, a key typed while a button is held handled after the release, and the canvas no
// keyboard trap: Tab leaves it and comes back, the page's controls work from the keyboard
// and none of their keys reaches the program.
import fs from "node:fs";
import path from "node:path";
import {ProgramPage} from "./browser.mjs";
import {replayIn} from "./native_program.mjs";
import {screenDifference} from "./screen_difference.mjs";

// Dispatches keys on the canvas in one go, so that all of them are queued before the
// program runs again, and gives the program's status at the first wait after them.
async function burst(program, keys) {
  return program.page.evaluate((names) => {
    const module = window.Module;
    const waited = new Promise((resolve) => {
      const pageHook = module.onProgramWaiting;
      module.onProgramWaiting = (status) => {
        module.onProgramWaiting = pageHook;
        resolve({...status});
        pageHook(status);
      };
    });
    const before = module.voxtelaStatus.keysTyped;
    const canvas = document.getElementById("screen");
    for (const key of names) {
      canvas.dispatchEvent(new KeyboardEvent("keydown", {key, bubbles: true, cancelable: true}));
    }
    return waited.then((status) => ({...status, before}));
  }, keys);
}

const HELD_BUTTON_TIMEOUT_MS = 10000;

// The page's screen against the native program's after the same script lines, run in folder.
async function nativeDifference(program, replay, folder, lines, when) {
  fs.rmSync(folder, {recursive: true, force: true});
  const run = replayIn(replay, folder, [...lines, "shot native.png"].join("\n"));
  const difference = screenDifference(await program.shot(), run.shot("native.png"));
  return difference ? [`the screen ${when} differs from the native one: ${difference}`] : [];
}

// Each key as the page names it and as a replay script does, and how many times.
const BURSTS = [
  {place: "the menu", start: [], keys: [["ArrowDown", "Down", 60]]},
  {place: "the screen entry", start: ["s"], keys: [["ArrowRight", "Right", 30], ["ArrowUp", "Up", 30]]},
];

async function burstProblems({browser, pageUrl, replay, out}, {place, start, keys}) {
  const program = await ProgramPage.open(browser, pageUrl);
  const problems = [];
  try {
    for (const key of start) await program.perform({action: "keys", keys: [key]});
    const typedKeys = keys.flatMap(([name, , count]) => Array(count).fill(name));
    const status = await burst(program, typedKeys);
    const typed = status.keysTyped - status.before;
    if (typed !== typedKeys.length * 2) problems.push(`${typed} key codes queued of the ${typedKeys.length * 2} typed`);
    if (status.keysHandled !== status.keysTyped) {
      problems.push(`the program waited with ${status.keysTyped - status.keysHandled} key codes still queued`);
    }
    await program.settle();
    const script = [...start.map((key) => `key ${key}`),
                    ...keys.map(([, name, count]) => `key ${Array(count).fill(name).join(" ")}`)];
    problems.push(...await nativeDifference(program, replay, path.join(out, `burst in ${place}`), script,
                                            "after the keys"));
    problems.push(...program.errors.map((error) => `console error: ${error}`));
  } finally {
    await program.close();
  }
  return problems;
}

// A key typed while the left button is held in the screen entry waits for the release, which
// must still reach the program: the vertex is marked where the button went down, then the
// key moves the cursor, as in the native program.
async function heldButtonProblems({browser, pageUrl, replay, out}) {
  const program = await ProgramPage.open(browser, pageUrl);
  const problems = [];
  try {
    for (const step of [{action: "keys", keys: ["s"]}, {action: "move", x: 200, y: 150},
                        {action: "down", button: "left"}]) {
      await program.perform(step);
    }
    const released = (async () => {
      await program.press("ArrowRight");
      await program.page.mouse.up({button: "left"});
      await program.settle();
      return true;
    })();
    const stopped = new Promise((resolve) => setTimeout(() => resolve(false), HELD_BUTTON_TIMEOUT_MS));
    if (!await Promise.race([released, stopped])) {
      problems.push(`the page did not take the release within ${HELD_BUTTON_TIMEOUT_MS} ms`);
      return problems;
    }
    const script = ["key s", "mouse move 200 150", "mouse down left", "key Right", "mouse up left"];
    problems.push(...await nativeDifference(program, replay, path.join(out, "key with a button held"), script,
                                            "after the release"));
    problems.push(...program.errors.map((error) => `console error: ${error}`));
  } finally {
    await program.close();
  }
  return problems;
}

function keysTyped(program) {
  return program.page.evaluate(() => window.Module.voxtelaStatus.keysTyped);
}

function focused(program) {
  return program.page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);
}

// Tab out of the canvas and back; the file button opens the picker from the keyboard; Enter
// on a download link downloads and reaches the program no more than Tab does.
async function focusProblems({browser, pageUrl, pickedFiles}) {
  const program = await ProgramPage.open(browser, pageUrl);
  const problems = [];
  try {
    const expect = (fact, problem) => fact || problems.push(problem);
    expect(await focused(program) === "screen", "the canvas has not the focus at the start");
    // Write a file, so that there is a link to download.
    for (const key of ["f", ..."pdat1", "Enter", "x", "w", ..."kept.dat", "Enter"]) {
      await program.perform({action: "keys", keys: [key]});
    }
    await program.page.waitForSelector("#downloads a");
    const typedBefore = await keysTyped(program);
    await program.page.keyboard.press("Tab");
    expect(await focused(program) === "add-files", `Tab led to ${await focused(program)}, not the file button`);
    const [chooser] = await Promise.all([program.page.waitForFileChooser({timeout: 5000}),
                                         program.page.keyboard.press("Enter")]);
    await chooser.accept([pickedFiles[0]]);
    await program.page.waitForFunction((name) => [...document.querySelectorAll("#folder code")]
      .some((code) => code.textContent === name), {timeout: 5000}, path.basename(pickedFiles[0]));
    await program.page.focus("#downloads a");
    await program.page.keyboard.press("Enter");
    const downloaded = path.join(program.downloads, "kept.dat");
    for (let waited = 0; !fs.existsSync(downloaded) && waited < 5000; waited += 50) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    expect(fs.existsSync(downloaded), "Enter on the download link downloaded nothing");
    await program.page.focus("#add-files");
    await program.page.keyboard.down("Shift");
    await program.page.keyboard.press("Tab");
    await program.page.keyboard.up("Shift");
    expect(await focused(program) === "screen", `Shift+Tab led to ${await focused(program)}, not the canvas`);
    const typedAfter = await keysTyped(program);
    expect(typedAfter === typedBefore, `${typedAfter - typedBefore} key codes of the page's controls reached the program`);
    // The program is still in the menu, where v shows the pair.
    await program.perform({action: "keys", keys: ["v"]});
    expect(await program.page.evaluate(() => document.title) === "VOXTELA — pdat1 — view",
           "keys typed on the canvas after Shift+Tab did not reach the program");
    problems.push(...program.errors.map((error) => `console error: ${error}`));
  } finally {
    await program.close();
  }
  return problems;
}

export const keyChecks = [
  ...BURSTS.map((burstCase) => ({
    name: `a burst of keys in ${burstCase.place} is handled before the program waits`,
    run: (context) => burstProblems(context, burstCase),
  })),
  {name: "a key typed while a button is held is handled after the release", run: heldButtonProblems},
  {name: "Tab leaves the canvas and the page's controls work from the keyboard", run: focusProblems},
];

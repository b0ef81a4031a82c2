// The program's page in Debian's Chromium against the native program: each session in
// sessions/ runs under voxtela-replay for the reference and in the page through the
// browser, and every screenshot must match pixel for pixel, every written file byte for
// byte. Then the page must start quickly and idle without using the processor.
// Then the checks of the page as visitors meet it (keys, sizes, phones, files, its state).
//   node run_sessions.mjs --page DIR --replay PROGRAM --data DIR --out DIR [SESSION|GROUP...]
import fs from "node:fs";
import path from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";
import {parseArgs} from "node:util";
import {measureCpu, ProgramPage, startBrowser, stopBrowser} from "./browser.mjs";
import {ENDED_BY_ITSELF, replayIn} from "./native_program.mjs";
import {readPng, writePng} from "./png.mjs";
import {readScript} from "./replay_script.mjs";
import {screenDifference} from "./screen_difference.mjs";
import {keyChecks} from "./keys_and_focus.mjs";
import {scalingChecks} from "./screen_scaling.mjs";
import {stateChecks} from "./page_state.mjs";
import {fileChecks} from "./page_files.mjs";
import {phoneChecks} from "./phone.mjs";
import {liveChecks} from "./live_editor.mjs";
import {serveFolder} from "./serve_folder.mjs";

// The page as visitors meet it, beyond the sessions: by group, each a list of
// {name, run(context)} whose run gives the problems found.
const CHECKS = {
  keys: keyChecks, scaling: scalingChecks, state: stateChecks, files: fileChecks, phone: phoneChecks,
  live: liveChecks,
};

const here = path.dirname(fileURLToPath(import.meta.url));
const IDLE_SECONDS = 10;
// The browser finishes compiling the program in the background for a second or two after
// the page has started: idling is measured after that.
const START_SECONDS = 5;
const IDLE_LIMIT_PERCENT = 3;

const {values: options, positionals: chosen} = parseArgs({
  options: {page: {type: "string"}, replay: {type: "string"}, data: {type: "string"},
            out: {type: "string"}},
  allowPositionals: true,
});
for (const name of ["page", "replay", "data", "out"]) {
  if (!options[name]) {
    console.error(`usage: run_sessions.mjs --page DIR --replay PROGRAM --data DIR --out DIR [SESSION|GROUP...]`);
    process.exit(2);
  }
}
const pageUrl = pathToFileURL(path.resolve(options.page, "index.html")).href;
const sessionsDir = path.join(here, "sessions");
const pickedDir = path.join(here, "picked");
const pickedFiles = fs.readdirSync(pickedDir).map((name) => path.join(pickedDir, name));

const results = [];
function report(name, problems) {
  results.push(problems.length === 0);
  console.log(`${problems.length === 0 ? "ok  " : "FAIL"} ${name}`);
  for (const problem of problems) console.log(`     ${problem}`);
}

// The session under voxtela-replay in a folder of its own, beside poly.dat and the files
// the page's user picks: the shots it wrote and the files the program wrote there.
function runNative(session, script, steps, folder) {
  const inputs = [path.join(options.data, "poly.dat"), ...pickedFiles];
  const run = replayIn(options.replay, folder, script, inputs);
  const problems = [];
  if (run.status !== 0 || (run.stderr !== "" && run.stderr !== ENDED_BY_ITSELF)) {
    problems.push(`voxtela-replay ended with ${run.status}: ${run.stderr.trim()}`);
  } else if (run.stderr !== ENDED_BY_ITSELF) {
    problems.push("the session does not end the program: end it with Esc in the menu");
  }
  const shots = new Set(steps.filter((s) => s.action === "shot").map((s) => s.file));
  const notWritten = new Set([...inputs.map((f) => path.basename(f)), ...shots]);
  const written = {};
  for (const name of fs.readdirSync(folder)) {
    if (!notWritten.has(name)) written[name] = fs.readFileSync(path.join(folder, name));
  }
  return {problems, written};
}

async function runInPage(browser, url, steps, nativeFolder, outFolder) {
  const problems = [];
  const program = await ProgramPage.open(browser, url);
  try {
    await program.pick(pickedFiles);
    for (const step of steps) {
      if (step.action === "text") {
        problems.push(`line ${step.line}: the page has no text dump; use shot`);
      } else if (step.action === "shot") {
        const shot = await program.shot();
        const reference = readPng(fs.readFileSync(path.join(nativeFolder, step.file)));
        const difference = screenDifference(shot, reference);
        if (difference) {
          fs.mkdirSync(outFolder, {recursive: true});
          fs.writeFileSync(path.join(outFolder, step.file), writePng(shot));
          problems.push(`line ${step.line}: ${step.file} differs from the native shot: ${difference}`);
        }
      } else {
        await program.perform(step);
      }
    }
    if (!(await program.ended())) problems.push("the program had not ended at the end of the session");
    const downloads = await program.downloadAll();
    problems.push(...program.errors.map((error) => `console error: ${error}`));
    return {problems, downloads};
  } finally {
    await program.close();
  }
}

function compareFiles(written, downloads) {
  const problems = [];
  for (const name of new Set([...Object.keys(written), ...Object.keys(downloads)])) {
    if (!(name in downloads)) problems.push(`${name}: written natively, not offered by the page`);
    else if (!(name in written)) problems.push(`${name}: offered by the page, not written natively`);
    else if (!downloads[name]?.equals(written[name])) problems.push(`${name}: the download differs`);
  }
  return problems;
}

// label names the run in the report and its folder in the output.
async function runSession(browser, session, url = pageUrl, label = session) {
  const scriptFile = path.join(sessionsDir, `${session}.replay`);
  const script = fs.readFileSync(scriptFile, "utf8");
  const steps = readScript(path.resolve(options.replay), scriptFile);
  const nativeFolder = path.join(options.out, label, "native");
  fs.rmSync(path.join(options.out, label), {recursive: true, force: true});
  const native = runNative(session, script, steps, nativeFolder);
  if (native.problems.length > 0) return report(label, native.problems);
  const page = await runInPage(browser, url, steps, nativeFolder,
                               path.join(options.out, label, "page"));
  report(label, [...page.problems, ...compareFiles(native.written, page.downloads)]);
}

// The page waiting in the menu, then with the cross-hair of the screen entry. What the page
// uses is its own process's time; the whole browser's, which idles too, is shown beside it.
async function runIdleChecks(browser) {
  const program = await ProgramPage.open(browser, pageUrl);
  const starting = await measureCpu(browser, START_SECONDS);
  console.log(`     start to the menu: ${program.startMs} ms; the ${START_SECONDS} s after it: ` +
              `${starting.browser.toFixed(2)} % of a core for the whole browser`);
  const places = [["in the menu", []], ["in the screen entry", ["s"]]];
  for (const [place, keys] of places) {
    for (const key of keys) await program.perform({action: "keys", keys: [key]});
    const used = await measureCpu(browser, IDLE_SECONDS);
    const figures = `the page ${used.renderer.toFixed(2)} % of a core ` +
                    `(the whole browser ${used.browser.toFixed(2)} %)`;
    report(`idle ${place} for ${IDLE_SECONDS} s: ${figures}`,
           used.renderer < IDLE_LIMIT_PERCENT ? [] : [`the page over ${IDLE_LIMIT_PERCENT} %`]);
  }
  report("no console errors while idle", program.errors);
  await program.close();
}

const allSessions = fs.readdirSync(sessionsDir).filter((n) => n.endsWith(".replay")).map((n) => n.slice(0, -7)).sort();
const sessions = chosen.length > 0 ? chosen.filter((name) => !(name in CHECKS)) : allSessions;
const checks = chosen.length > 0 ? chosen.filter((name) => name in CHECKS) : Object.keys(CHECKS);
const chromium = await startBrowser();
const {browser} = chromium;
const context = {
  browser, pageUrl, pageDir: path.resolve(options.page), replay: options.replay,
  batch: path.join(path.dirname(options.replay), "voxtela-batch"), data: options.data,
  out: options.out, pickedFiles,
};
try {
  for (const session of sessions) await runSession(browser, session);
  for (const group of checks) {
    for (const check of CHECKS[group]) report(check.name, await check.run(context));
  }
  if (chosen.length === 0) {
    const server = await serveFolder(path.resolve(options.page));
    const url = `http://127.0.0.1:${server.address().port}/`;
    await runSession(browser, "written_files", url, "written_files served over HTTP");
    server.close();
    await runIdleChecks(browser);
  }
} catch (error) {
  report("browser sessions", [error.stack ?? String(error)]);
} finally {
  await stopBrowser(chromium);
}
const passed = results.filter(Boolean).length;
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(passed === results.length ? 0 : 1);

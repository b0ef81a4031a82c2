// Nothing of a visitor's is lost: Start again keeps every file, closing or reloading with a
// written file not downloaded asks first, a picked file never silently replaces another and
// one whose name the program cannot type comes under one it can; and the panel's files:
// files dropped on the page, the sample pair file, the result as SVG.
import fs from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {ProgramPage} from "./browser.mjs";
import {batchIn, replayIn} from "./native_program.mjs";
import {screenDifference} from "./screen_difference.mjs";

const visitorFiles = path.join(path.dirname(fileURLToPath(import.meta.url)), "visitor_files");
const WAIT_MS = 10000;

// On the canvas, which a visitor clicks again after using the panel.
async function typeKeys(program, keys) {
  await program.page.focus("#screen");
  for (const key of keys) await program.perform({action: "keys", keys: [key]});
}

function folderNames(program) {
  return program.page.$$eval("#folder code", (codes) => codes.map((code) => code.textContent));
}

async function downloaded(program, name) {
  const file = path.join(program.downloads, name);
  for (let waited = 0; !fs.existsSync(file) && waited < WAIT_MS; waited += 50) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return fs.existsSync(file) ? fs.readFileSync(file) : undefined;
}

// The shot in the page against the native program's after script, in a folder of its own.
function differsFromNative(context, program, label, script, inputs) {
  const folder = path.join(context.out, label);
  fs.rmSync(folder, {recursive: true, force: true});
  const run = replayIn(context.replay, folder, `${script}\nshot native.png`, inputs);
  return program.shot().then((shot) => screenDifference(shot, run.shot("native.png")));
}

// Whether reloading the page asked first; the page is reloaded either way.
async function reloadAsks(program) {
  let asked = false;
  const answer = async (dialog) => {
    asked = asked || dialog.type() === "beforeunload";
    await dialog.accept();
  };
  program.page.on("dialog", answer);
  await program.page.reload();
  program.page.off("dialog", answer);
  await program.settle();
  return asked;
}

async function startAgainProblems(context) {
  const program = await ProgramPage.open(context.browser, context.pageUrl);
  const problems = [];
  try {
    await program.pick(context.pickedFiles);
    await typeKeys(program, ["f", ..."pdat1", "Enter", "x", "w", ..."kept.dat", "Enter", "Escape"]);
    if (!(await program.ended())) problems.push("Esc in the menu did not end the program");
    await program.page.click("#notice button");
    await program.settle();
    const names = await folderNames(program);
    for (const name of ["kept.dat", "poly.dat", ...context.pickedFiles.map((f) => path.basename(f))]) {
      if (!names.includes(name)) problems.push(`after Start again the folder has no ${name}`);
    }
    await typeKeys(program, ["f", ..."kept.dat", "Enter"]);
    const difference = await differsFromNative(
      context, program, "start again",
      "key f\ntype pdat1\nkey Enter\nkey x\nkey w\ntype kept.dat\nkey Enter\nkey f\ntype kept.dat\nkey Enter",
      [path.join(context.data, "poly.dat")]);
    if (difference) problems.push(`kept.dat loaded after Start again differs from the native: ${difference}`);
    if (!(await reloadAsks(program))) problems.push("reloading with kept.dat not downloaded did not ask first");
    problems.push(...program.errors.map((error) => `console error: ${error}`));
  } finally {
    await program.close();
  }
  return problems;
}

async function downloadedFileProblems(context) {
  const program = await ProgramPage.open(context.browser, context.pageUrl);
  const problems = [];
  try {
    await typeKeys(program, ["f", ..."pdat1", "Enter", "x", "w", ..."kept.dat", "Enter"]);
    await program.page.click("#downloads a");
    if (!(await downloaded(program, "kept.dat"))) problems.push("kept.dat was not downloaded");
    if (await reloadAsks(program)) problems.push("reloading asked though every written file was downloaded");
  } finally {
    await program.close();
  }
  return problems;
}

async function pickedNameProblems(context) {
  const program = await ProgramPage.open(context.browser, context.pageUrl);
  const problems = [];
  try {
    const picker = await program.page.$("#picker");
    await picker.uploadFile(path.join(visitorFiles, "poly.dat"));
    await program.page.waitForSelector("#existing-file[open]", {timeout: WAIT_MS});
    await program.page.click("#keep-both");
    await program.page.waitForFunction(() => [...document.querySelectorAll("#folder code")]
      .some((code) => code.textContent === "poly-2.dat"), {timeout: WAIT_MS});
    const samples = await program.page.evaluate(() => [...window.Module.FS.readFile("/home/web_user/poly.dat")]);
    if (!Buffer.from(samples).equals(fs.readFileSync(path.join(context.data, "poly.dat")))) {
      problems.push("the picked poly.dat replaced the samples");
    }
    await picker.uploadFile(path.join(visitorFiles, "données.dat"));
    await program.page.waitForFunction(() => [...document.querySelectorAll("#folder code")]
      .some((code) => code.textContent === "donnees.dat"), {timeout: WAIT_MS});
    const names = await folderNames(program);
    if (names.includes("données.dat")) problems.push("données.dat is listed under the name the program cannot type");
    await typeKeys(program, ["f", ..."donnees.dat", "Enter"]);
    const renamed = path.join(context.out, "typeable name", "donnees.dat");
    fs.mkdirSync(path.dirname(renamed), {recursive: true});
    fs.copyFileSync(path.join(visitorFiles, "données.dat"), renamed);
    const difference = await differsFromNative(context, program, "typeable names",
                                               "key f\ntype donnees.dat\nkey Enter", [renamed]);
    if (difference) problems.push(`donnees.dat loaded differs from the native: ${difference}`);
    await typeKeys(program, ["x", "f", ..."pdat1", "Enter"]);
    if (await program.page.title() !== "VOXTELA — pdat1 — view") problems.push("pdat1 of the samples no longer loads");
    problems.push(...program.errors.map((error) => `console error: ${error}`));
  } finally {
    await program.close();
  }
  return problems;
}

// A loop the same whatever vertex it starts from and whichever way round it goes.
function loopKey(kind, vertices) {
  const forms = [];
  for (const order of [vertices, [...vertices].reverse()]) {
    for (let i = 0; i < order.length; i++) forms.push([...order.slice(i), ...order.slice(0, i)].join(" "));
  }
  return `${kind}: ${forms.sort()[0]}`;
}

// The SVG's result against the Disk File listing of the same result: each island (the
// first ring of a yellow path) and each hole (a light blue path) with the listing's vertices
// to its four decimals, A and B outlined, the operation and the pair in the title.
function pictureProblems(svg, listing) {
  const drawn = [];
  for (const [, rings, fill] of svg.matchAll(/<path d="([^"]*)" fill="(#[0-9A-F]{6})"/g)) {
    const kind = {"#FFFF55": "island", "#5555FF": "hole"}[fill];
    const first = rings.split("Z")[0];
    const vertices = [...first.matchAll(/(-?[\d.e-]+),(-?[\d.e-]+)/g)]
      .map(([, x, y]) => `(${Number(x).toFixed(4)},${Number(y).toFixed(4)})`);
    drawn.push(loopKey(kind, vertices));
  }
  const listed = [...listing.matchAll(/^P\d+ : (island|hole) : \d+ vertices\n(.*?) ?$/gm)]
    .map(([, kind, points]) => loopKey(kind, points.split(" ")));
  const problems = [];
  if (listed.length === 0) problems.push("the native listing has no result");
  if (JSON.stringify(drawn.sort()) !== JSON.stringify(listed.sort())) {
    problems.push(`the SVG draws ${drawn.length} loops that are not the listing's ${listed.length}`);
  }
  if (!/<title>Union of pdat7<\/title>/.test(svg)) problems.push("the SVG's title does not name the operation and the pair");
  for (const colour of ["#55FF55", "#FF5555"]) {
    if (!svg.includes(`stroke="${colour}"`)) problems.push(`the SVG has no outline in ${colour}`);
  }
  return problems;
}

async function panelFileProblems(context) {
  const program = await ProgramPage.open(context.browser, context.pageUrl);
  const problems = [];
  try {
    await program.page.evaluate(() => {
      const files = new DataTransfer();
      files.items.add(new File(["3\n0.1 0.9 0.5\n0.1 0.1 0.8\n3\n0.2 0.8 0.5\n0.2 0.2 0.9\n"], "dropped.dat"));
      document.getElementById("panel").dispatchEvent(
        new DragEvent("drop", {dataTransfer: files, bubbles: true, cancelable: true}));
    });
    await program.page.waitForFunction(() => [...document.querySelectorAll("#folder code")]
      .some((code) => code.textContent === "dropped.dat"), {timeout: WAIT_MS}).catch(() => {
      problems.push("a file dropped on the page is not in the program's folder");
    });
    await program.page.click("#result-svg");
    const said = await program.page.$eval("#result-said", (element) => element.textContent);
    if (!/no result/.test(said)) problems.push(`without a result the SVG button says "${said}"`);
    await typeKeys(program, ["f", ..."pdat7", "Enter", "x", "u"]);
    await program.page.click("#result-svg");
    const picture = await downloaded(program, "voxtela-result.svg");
    const folder = path.join(context.out, "result picture");
    fs.rmSync(folder, {recursive: true, force: true});
    const run = replayIn(context.replay, folder, "key f\ntype pdat7\nkey Enter\nkey x\nkey u\nkey d\ntype union.txt\nkey Enter",
                         [path.join(context.data, "poly.dat")]);
    if (run.status !== 0) problems.push(`voxtela-replay ended with ${run.status}: ${run.stderr}`);
    else if (!picture) problems.push("the result's SVG was not downloaded");
    else problems.push(...pictureProblems(picture.toString("utf8"), fs.readFileSync(path.join(folder, "union.txt"), "utf8")));
    await program.page.click("summary");
    await program.page.click("#sample-pair");
    const sample = await downloaded(program, "sample_pair.dat");
    if (!sample) {
      problems.push("the sample pair file was not downloaded");
    } else {
      fs.writeFileSync(path.join(folder, "sample_pair.dat"), sample);
      const read = batchIn(context.batch, folder, ["intersection", "sample_pair.dat"]);
      if (read.status !== 0) problems.push(`the sample pair file does not work: ${read.stderr.trim()}`);
    }
    problems.push(...program.errors.map((error) => `console error: ${error}`));
  } finally {
    await program.close();
  }
  return problems;
}

export const fileChecks = [
  {name: "Start again keeps every file, and a reload asks while one is not downloaded", run: startAgainProblems},
  {name: "a reload with every written file downloaded does not ask", run: downloadedFileProblems},
  {name: "a picked file replaces none, and comes under a name the program can type", run: pickedNameProblems},
  {name: "files dropped on the page, the result as SVG and the sample pair file", run: panelFileProblems},
];

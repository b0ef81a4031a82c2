// The live editor as visitors use it: a drag followed by the result the engine computes, a
// vertex added and removed, undo and redo, the keyboard, touch, a link that restores the
// state, texts pasted and exported back, an invalid drag drawn red and not computed, the steps
// view drawing every step the engine recorded, an outline of 10,000 vertices, and the page
// served and the module imported in the browser.
import {execFileSync, spawnSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {measureCpu} from "./browser.mjs";
import {LivePage, liveUrl} from "./live_page.mjs";
import {loadModule} from "./module/module_peers.mjs";
import {multiPolygonArea, seededRandom} from "./module/test_pairs.mjs";
import {serveFolder} from "./serve_folder.mjs";

const square = (x, y, side) => [[x, y], [x + side, y], [x + side, y + side], [x, y + side]];
const PAIR = {operation: "intersection", a: [[square(0.1, 0.1, 0.5)]], b: [[square(0.4, 0.4, 0.5)]]};
const closed = (polygons) => polygons.map((polygon) => polygon.map((ring) => [...ring, ring[0]]));
const IDLE_SECONDS = 5;
const IDLE_LIMIT_PERCENT = 3;
const near = (p, q, within) => Math.hypot(p[0] - q[0], p[1] - q[1]) <= within;

// Runs check(live, problems) on live.html opened at state, with the console's errors after.
function onLivePage(check, state = PAIR, options = {}) {
  return async (context) => {
    const live = await LivePage.open(context.browser, options.url?.(context) ?? liveUrl(context.pageUrl, state), options.viewport);
    const problems = [];
    try {
      await check(live, problems, context);
      problems.push(...live.errors.map((error) => `console error: ${error}`));
    } finally {
      await live.close();
    }
    return problems;
  };
}

// The yellow the canvas shows against the engine's area for the pair, in device pixels: the
// outlines drawn over the result's edges and the vertex marks take a band along them.
async function drawnAreaProblems(live, engine) {
  const state = await live.state();
  const expected = engine[state.operation === "a-b" ? "difference" : state.operation](closed(state.a), closed(state.b));
  const scale = await live.scale();
  const area = multiPolygonArea(expected) * scale * scale;
  let perimeter = 0;
  for (const ring of expected.flat(1)) {
    for (let i = 1; i < ring.length; i++) perimeter += Math.hypot(ring[i][0] - ring[i - 1][0], ring[i][1] - ring[i - 1][1]) * scale;
  }
  const {yellow} = await live.colours();
  return Math.abs(yellow - area) <= 0.01 * area + 4 * perimeter ? [] :
    [`the canvas shows ${yellow} yellow pixels for a result of ${area.toFixed(0)} (engine's area)`];
}

async function dragProblems(live, problems, context) {
  const engine = await loadModule(context.pageDir);
  await live.drag([0.6, 0.6], [0.75, 0.7]);
  const state = await live.state();
  const moved = state.a[0][0][2];
  if (!near(moved, [0.75, 0.7], 2 / (await live.scale()))) problems.push(`A's vertex went to ${moved}, not under the pointer`);
  problems.push(...await drawnAreaProblems(live, engine));
  const status = await live.text("#status");
  if (!/result: 1 island, 0 holes/.test(status) || !/computed in [0-9.]+ ms/.test(status)) problems.push(`the status says "${status}"`);
  for (const [key, operation] of [["u", "union"], ["x", "xor"]]) {
    await live.page.keyboard.press(key);
    if ((await live.state()).operation !== operation) problems.push(`the key ${key} did not choose ${operation}`);
    problems.push(...await drawnAreaProblems(live, engine));
  }
  await live.page.click('[data-operation="a-b"]');
  problems.push(...await drawnAreaProblems(live, engine));
  // Undo takes the drag back, redo brings it again.
  await live.page.keyboard.down("Control");
  await live.page.keyboard.press("z");
  if (JSON.stringify((await live.state()).a) !== JSON.stringify(PAIR.a)) problems.push("Ctrl+Z did not bring A back");
  await live.page.keyboard.press("y");
  await live.page.keyboard.up("Control");
  if (!near((await live.state()).a[0][0][2], moved, 0)) problems.push("Ctrl+Y did not redo the drag");
}

async function vertexProblems(live, problems) {
  // A click on the middle of A's bottom edge adds a vertex there.
  const [x, y] = await live.place([0.35, 0.1]);
  await live.page.mouse.click(x, y);
  let ring = (await live.state()).a[0][0];
  if (ring.length !== 5 || !near(ring[1], [0.35, 0.1], 2 / (await live.scale()))) problems.push(`a click on an edge gave ${JSON.stringify(ring)}`);
  // A double click on it, after a pause, removes it again.
  await new Promise((resolve) => setTimeout(resolve, 500));
  await live.page.mouse.click(x, y, {count: 2});
  ring = (await live.state()).a[0][0];
  if (JSON.stringify(ring) !== JSON.stringify(PAIR.a[0][0])) problems.push(`a double click left ${JSON.stringify(ring)}`);
  // From the keyboard: Page Down chooses A's first vertex, Shift+Right moves it 10 pixels,
  // Insert adds one after it, Delete removes the chosen one.
  await live.page.focus("#view");
  await live.page.keyboard.press("Escape");
  await live.page.keyboard.press("PageDown");
  await live.page.keyboard.down("Shift");
  await live.page.keyboard.press("ArrowRight");
  await live.page.keyboard.up("Shift");
  ring = (await live.state()).a[0][0];
  const step = 10 / (await live.page.evaluate(() => window.liveApp.view.scale));
  if (!near(ring[0], [0.1 + step, 0.1], 1e-12)) problems.push(`Shift+Right moved the first vertex to ${ring[0]}`);
  await live.page.keyboard.press("Insert");
  if ((await live.state()).a[0][0].length !== 5) problems.push("Insert added no vertex");
  await live.page.keyboard.press("Delete");
  await live.page.keyboard.press("Delete");
  ring = (await live.state()).a[0][0];
  if (ring.length !== 3) problems.push(`two Deletes left ${ring.length} vertices of 5`);
  // A triangle's vertex takes the ring with it; undo brings it back.
  await live.page.keyboard.press("Delete");
  if ((await live.state()).a.length !== 0) problems.push("removing a vertex of a triangle kept the ring");
  if (!/result: empty/.test(await live.text("#status"))) problems.push("with A gone the intersection is not empty");
  await live.page.keyboard.down("Control");
  await live.page.keyboard.press("z");
  await live.page.keyboard.up("Control");
  if ((await live.state()).a[0]?.[0].length !== 3) problems.push("undo did not bring the triangle back");
}

// Draws a new B with clicks, closing it on its first vertex.
async function drawProblems(live, problems) {
  await live.page.keyboard.down("Shift");
  await live.page.keyboard.press("B");
  await live.page.keyboard.up("Shift");
  const points = [[0.2, 0.2], [0.5, 0.2], [0.35, 0.45]];
  for (const point of [...points, points[0]]) {
    const [x, y] = await live.place(point);
    await live.page.mouse.click(x, y);
  }
  const b = (await live.state()).b;
  const within = 2 / (await live.scale());
  if (b.length !== 1 || b[0][0].length !== 3 || !b[0][0].every((p, i) => near(p, points[i], within))) {
    problems.push(`the drawn B is ${JSON.stringify(b)}`);
  }
}

async function touchProblems(live, problems) {
  const touch = (type, points) => live.cdp.send("Input.dispatchTouchEvent", {type, touchPoints: points.map(([x, y], id) => ({x, y, id}))});
  // A finger lands a little beside the vertex it takes, which then keeps that far from it.
  const [x1, y1] = (await live.place([0.9, 0.9])).map((c) => c + 12);
  const [x2, y2] = await live.place([0.8, 0.95]);
  await touch("touchStart", [[x1, y1]]);
  for (let i = 1; i <= 5; i++) await touch("touchMove", [[x1 + ((x2 - x1) * i) / 5, y1 + ((y2 - y1) * i) / 5]]);
  await touch("touchEnd", []);
  const moved = (await live.state()).b[0][0][2];
  const scale = await live.page.evaluate(() => window.liveApp.view.scale);
  if (!near(moved, [0.8 - 12 / scale, 0.95 + 12 / scale], 3 / scale)) problems.push(`a touch drag put B's vertex at ${moved}, not as far from the finger as at its start`);
  // Two fingers apart zoom in about their middle.
  const before = await live.page.evaluate(() => window.liveApp.view.scale);
  const [cx, cy] = await live.place([0.5, 0.5]);
  await touch("touchStart", [[cx - 20, cy], [cx + 20, cy]]);
  for (let i = 1; i <= 5; i++) await touch("touchMove", [[cx - 20 - 8 * i, cy], [cx + 20 + 8 * i, cy]]);
  await touch("touchEnd", []);
  const after = await live.page.evaluate(() => window.liveApp.view.scale);
  if (!(Math.abs(after / before - 3) < 0.05)) problems.push(`a pinch from 40 to 120 pixels zoomed ${after / before} times`);
  if (JSON.stringify((await live.state()).a) !== JSON.stringify(PAIR.a)) problems.push("the pinch moved a vertex");
}

async function invalidProblems(live, problems) {
  // A's third vertex dragged across its left side: the ring crosses itself.
  await live.drag([0.6, 0.6], [0.08, 0.3]);
  const said = await live.text("#problem");
  if (!/^Not computed: A: ring 1 crosses itself: edge 2 \(.*\) and edge 4 \(.*\) meet at /.test(said)) problems.push(`the problem line says "${said}"`);
  const {yellow, red} = await live.colours();
  if (yellow > 0) problems.push(`an invalid pair shows ${yellow} pixels of a result`);
  if (red < 100) problems.push(`the crossing edges show only ${red} red pixels`);
  if ((await live.answer()).kind !== "refused") problems.push("the invalid pair was computed");
  if (!/result: not computed/.test(await live.text("#status"))) problems.push("the status does not say the pair is not computed");
  // Dragged back, the pair computes again and the red is gone.
  await live.drag([0.08, 0.3], [0.6, 0.6]);
  const again = await live.colours();
  if (again.red > 0 || again.yellow === 0 || (await live.text("#problem")) !== "") {
    problems.push(`the pair dragged back was not computed again: ${JSON.stringify(again)} ${await live.text("#problem")} ${JSON.stringify(await live.state())}`);
  }
}

async function linkProblems(live, problems, context) {
  await live.drag([0.1, 0.1], [0.2, 0.05]);
  await live.page.keyboard.press("u");
  const url = await live.page.evaluate(() => location.href);
  if ((await live.page.$eval("#share-link", (input) => input.value)) !== url) problems.push("the link to share is not the page's address");
  const state = await live.state();
  const again = await LivePage.open(context.browser, url);
  try {
    if (JSON.stringify(await again.state()) !== JSON.stringify(state)) problems.push("the link did not restore the pair and the operation");
    if ((await again.text("#status")).replace(/computed in .*/, "") !== (await live.text("#status")).replace(/computed in .*/, "")) {
      problems.push("the link's page does not say what the first says");
    }
  } finally {
    await again.close();
  }
  const broken = await LivePage.open(context.browser, liveUrl(context.pageUrl) + "#%7Bnot-json");
  try {
    if (!/link's pair could not be read/.test(await broken.text("#export-said"))) problems.push("a broken link is not said");
  } finally {
    await broken.close();
  }
}

const PASTED = '{"type":"FeatureCollection","features":[' +
  '{"type":"Feature","properties":{"operand":"A"},"geometry":{"type":"Polygon","coordinates":[[[0,0],[1,0],[1,1],[0,1],[0,0]],[[0.25,0.25],[0.25,0.75],[0.75,0.75],[0.75,0.25],[0.25,0.25]]]}},' +
  '{"type":"Feature","properties":{"operand":"B"},"geometry":{"type":"MultiPolygon","coordinates":[[[[0.5,-0.5],[1.5,-0.5],[1.5,0.1],[0.5,0.1],[0.5,-0.5]]],[[[0.1,0.9],[0.3,0.9],[0.2,1.2],[0.1,0.9]]]]}}]}\n';

async function textProblems(live, problems, context) {
  await live.paste(PASTED);
  const exported = await live.exported("pair", "geojson");
  if (exported?.text !== PASTED) problems.push(`the pasted GeoJSON came back as ${exported?.text}`);
  const answer = await live.answer();
  const engine = await loadModule(context.pageDir);
  const pasted = JSON.parse(PASTED).features.map((f) => f.geometry);
  if (Math.abs(multiPolygonArea(closed(answer.polygons)) - multiPolygonArea(engine.intersection(pasted[0], pasted[1]))) > 1e-12) {
    problems.push("the pasted pair's result is not the engine's");
  }
  // WKT out and in again gives the same pair; one pasted geometry replaces the last edited.
  const wkt = await live.exported("pair", "wkt");
  await live.paste("POLYGON ((0 0, 1 0, 0 1, 0 0))");
  const replaced = await live.state();
  if (JSON.stringify(replaced.a) !== JSON.stringify([[[[0, 0], [1, 0], [0, 1]]]])) problems.push(`a pasted POLYGON gave A ${JSON.stringify(replaced.a)}`);
  await live.paste(wkt.text);
  if ((await live.exported("pair", "geojson"))?.text !== PASTED) problems.push("the exported WKT pasted back is not the pair");
  const said = async (text) => {
    await live.paste(text);
    return live.text("#export-said");
  };
  const brokenWkt = await said("POLYGON ((0 0, 1 0)");
  if (!/could not be used: /.test(brokenWkt)) problems.push(`a broken WKT is said as "${brokenWkt}"`);
  if (!/could not be used: not JSON/.test(await said("{\"type\": "))) problems.push("broken JSON is not said");
  if (!/could not be used: not a pair/.test(await said('{"type":"FeatureCollection","features":[]}'))) problems.push("an empty collection is not refused");
  if ((await live.exported("pair", "geojson"))?.text !== PASTED) problems.push("a refused paste changed the pair");
  // The pair as the program's file needs one ring each: said, then written once it is.
  await live.page.click('[data-export="pair"][data-format="dat"]');
  if (!/No pair file: .*A has 2 rings/.test(await live.text("#export-said"))) problems.push("the pair file of a pair with holes is not refused");
  await live.paste("3\n0.1 0.9 0.5\n0.1 0.1 0.8\n4\n0.2 0.6 0.6 0.2\n0.2 0.2 0.6 0.6\n");
  const pairFile = await live.exported("pair", "dat");
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "voxtela-live-"));
  try {
    fs.writeFileSync(path.join(folder, "pair.dat"), pairFile.text);
    const run = spawnSync(path.resolve(context.batch), ["intersection", "pair.dat", "--as-program", "--json"], {cwd: folder, encoding: "utf8"});
    const theirs = run.status === 0 ? JSON.parse(run.stdout).components : [];
    const ours = (await live.answer()).polygons;
    if (theirs.length !== 1 || ours.length !== 1 || Math.abs(multiPolygonArea([[theirs[0].vertices]]) - multiPolygonArea(closed(ours))) > 1e-12) {
      problems.push(`the program read the exported pair file as ${run.stdout}${run.stderr}`);
    }
    const svg = await live.exported("result", "svg");
    fs.writeFileSync(path.join(folder, "result.svg"), svg.text);
    execFileSync("xmllint", ["--noout", path.join(folder, "result.svg")]);
    if (!/fill="#ffff55"/.test(svg.text) || !/stroke="#55ff55"/.test(svg.text)) problems.push("the SVG holds no result or no A");
    const result = JSON.parse((await live.exported("result", "geojson")).text);
    if (Math.abs(multiPolygonArea(result.geometry.coordinates) - multiPolygonArea(closed(ours))) > 1e-15) problems.push("the result's GeoJSON is not the result");
  } catch (error) {
    problems.push(`the exported SVG is not well-formed XML: ${error.message}`);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// Every step's picture draws what the engine recorded, and on these pairs what their
// geometry makes it: two squares crossing at two points, each cut into six pieces, two inside
// the other; and two squares side by side, the shared side along the other's boundary.
const STEP_PAIRS = [
  {state: {operation: "intersection", a: [[square(0.2, 0.2, 0.4)]], b: [[square(0.4, 0.4, 0.4)]]},
   meetings: 2, a: {1: 2, "-1": 4, 0: 0}, b: {1: 2, "-1": 4, 0: 0}, kept: 4, loops: 1},
  {state: {operation: "union", a: [[square(0, 0, 0.5)]], b: [[square(0.5, 0, 0.5)]]},
   a: {0: 1, 1: 0}, b: {0: 1, 1: 0}, loops: 1},
];

async function stepProblems(context) {
  const problems = [];
  for (const expected of STEP_PAIRS) {
    const live = await LivePage.open(context.browser, liveUrl(context.pageUrl, expected.state));
    await live.page.keyboard.press("s");
    const seen = await live.page.evaluate(() => {
      const {steps} = window.liveApp;
      const drawn = [];
      for (let step = 0; step < steps.stepCount(); step++) {
        steps.slider.value = String(step);
        steps.slider.dispatchEvent(new Event("input"));
        drawn.push({...JSON.parse(JSON.stringify(steps.drawn)), said: steps.said.textContent});
      }
      return {record: JSON.parse(JSON.stringify(steps.record)), drawn};
    });
    const {record, drawn} = seen;
    const name = expected.state.operation;
    const count = (operand, side) => record.pieces.filter((p) => p.operand === operand && p.side === side).length;
    if (drawn.length !== 5 + record.loops.length) problems.push(`${name}: ${drawn.length} steps for ${record.loops.length} loops`);
    if (drawn[1].meetings !== record.meetings.length) problems.push(`${name}: ${drawn[1].meetings} meeting points drawn of ${record.meetings.length}`);
    if (expected.meetings !== undefined && record.meetings.length !== expected.meetings) problems.push(`${name}: ${record.meetings.length} meeting points`);
    for (const [step, operand] of [[2, "a"], [3, "b"]]) {
      for (const side of [1, -1, 0]) {
        if (drawn[step].pieces[operand][side] !== count(operand, side)) problems.push(`${name}: ${operand} ${side} pieces drawn unlike the record`);
        if (expected[operand][side] !== undefined && count(operand, side) !== expected[operand][side]) {
          problems.push(`${name}: ${count(operand, side)} pieces of ${operand} on side ${side}, not ${expected[operand][side]}`);
        }
      }
    }
    const kept = record.pieces.filter((p) => p.kept).length;
    if (drawn[4].kept !== kept || (expected.kept !== undefined && kept !== expected.kept)) problems.push(`${name}: ${drawn[4].kept} kept pieces drawn, ${kept} kept`);
    if (record.loops.length !== expected.loops || drawn.at(-1).loops !== record.loops.length) problems.push(`${name}: ${record.loops.length} loops`);
    if (!new RegExp(`${drawn[1].meetings} meeting point`).test(drawn[1].said)) problems.push(`${name}: step 2 says "${drawn[1].said}"`);
    if (!/Loop 1 of 1 .*an island/.test(drawn.at(-1).said)) problems.push(`${name}: the last step says "${drawn.at(-1).said}"`);
    problems.push(...live.errors.map((error) => `console error: ${error}`));
    await live.close();
  }
  return problems;
}

// A smooth outline of 10,000 vertices pasted as A: computed, drawn, and still dragged.
async function largeProblems(live, problems) {
  const random = seededRandom(5);
  const ring = Array.from({length: 10000}, (_, i) => {
    const angle = (2 * Math.PI * i) / 10000;
    const radius = 0.3 + 0.05 * Math.sin(12 * angle) + 0.0005 * random();
    return [0.5 + radius * Math.cos(angle), 0.5 + radius * Math.sin(angle)];
  });
  await live.page.click("#view");
  await live.page.evaluate(() => {
    window.liveApp.pair.lastOperand = "a";
  });
  await live.paste(JSON.stringify({type: "Polygon", coordinates: [[...ring, ring[0]]]}));
  if (!/A 10000 vertices, B 4 · result: 1 island/.test(await live.text("#status"))) problems.push(`after the paste: ${await live.text("#status")}`);
  await live.drag([0.9, 0.9], [0.95, 0.7]);
  const b = (await live.state()).b[0][0][2];
  if (!near(b, [0.95, 0.7], 3 / (await live.scale())) || (await live.answer()).kind !== "result") problems.push("the drag with 10,000 vertices beside it did not follow");
}

// Served over HTTP: the editor runs, and the module imports in the browser and computes.
async function servedProblems(live, problems) {
  const area = await live.page.evaluate(async () => {
    const engine = await import(new URL("voxtela-engine.js", location.href).href);
    const [[outer, ...holes]] = engine.union([[[0, 0], [1, 0], [1, 1], [0, 1]]], [[[1, 0], [2, 0], [2, 1], [1, 1]]]);
    return holes.length === 0 ? outer.slice(1).reduce((sum, p, i) => sum + outer[i][0] * p[1] - p[0] * outer[i][1], 0) / 2 : -1;
  });
  if (area !== 2) problems.push(`the module in the browser gave a union of area ${area}, not 2`);
  if ((await live.answer())?.kind !== "result") problems.push("the served editor computed nothing");
  await live.page.click("#to-program");
  await live.page.waitForFunction(() => document.getElementById("to-live"), {timeout: 10000});
}

// Left alone, the editor waits for events: it draws nothing and computes nothing.
async function idleProblems(live, problems, context) {
  const used = await measureCpu(context.browser, IDLE_SECONDS);
  if (used.renderer >= IDLE_LIMIT_PERCENT) problems.push(`idle for ${IDLE_SECONDS} s it used ${used.renderer.toFixed(2)} % of a core`);
}

async function servedCheck(context) {
  const server = await serveFolder(context.pageDir);
  try {
    const url = `http://127.0.0.1:${server.address().port}/index.html`;
    return await onLivePage(servedProblems, PAIR, {url: () => liveUrl(url, PAIR)})(context);
  } finally {
    server.close();
  }
}

export const liveChecks = [
  {name: "live: a drag, the operations by key and button, undo and redo; the drawn result is the engine's", run: onLivePage(dragProblems)},
  {name: "live: a vertex added on an edge, removed by a double click, and from the keyboard", run: onLivePage(vertexProblems)},
  {name: "live: a new polygon drawn with clicks", run: onLivePage(drawProblems)},
  {name: "live: a touch drag and a pinch", run: onLivePage(touchProblems, PAIR, {viewport: {width: 390, height: 844, isMobile: true, hasTouch: true}})},
  {name: "live: an invalid drag is drawn red, said, and not computed", run: onLivePage(invalidProblems)},
  {name: "live: a link restores the pair and the operation", run: onLivePage(linkProblems)},
  {name: "live: GeoJSON pasted and exported back identically; WKT, the pair file and SVG", run: onLivePage(textProblems)},
  {name: "live: the steps view draws each step the engine recorded", run: stepProblems},
  {name: "live: an outline of 10,000 vertices pasted and edited beside", run: onLivePage(largeProblems)},
  {name: "live: served over HTTP, with the module imported in the browser", run: servedCheck},
  {name: "live: idle, the editor uses no processor", run: onLivePage(idleProblems)},
];

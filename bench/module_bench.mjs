// The engine's JavaScript module against polygon-clipping, martinez-polygon-clipping and
// polybooljs in Node, on the same pairs: seeded random stars (crossings and loops grow with
// the vertices) and wavy outlines (a few dozen crossings whatever the vertices), at 10, 100,
// 1,000 and 10,000 vertices per operand, intersection and union. Each figure is the median
// time per pair over repetitions interleaved in a shuffled order across the contestants, with
// the range of the repetitions beside it; each repetition runs the row's pairs as many times
// as fill ~30 ms. A contestant whose first run of a row takes longer than the budget is left
// out of that row (its first run is timed in a worker and said). Areas are compared with the
// module's: "≠" marks one that differs by more than the engine's tolerance allows.
//   node bench/module_bench.mjs [--markdown FILE] [--quick]
// (make test installs the peers, in tests/web/node_modules; make web builds the module.)
import fs from "node:fs";
import {parseArgs} from "node:util";
import {Worker} from "node:worker_threads";
import {loadModule, pageDir, peers} from "../tests/web/module/module_peers.mjs";
import {multiPolygonArea, pairPerimeter, pairSide, seededRandom, starPair, wavyPair} from "../tests/web/module/test_pairs.mjs";

const {values: options} = parseArgs({options: {markdown: {type: "string"}, quick: {type: "boolean"}}});
const BUDGET_MS = 60000;
const FILL_MS = 30;
const SIZES = options.quick ? [10, 100] : [10, 100, 1000, 10000];
const FAMILIES = {stars: starPair, wavy: wavyPair};
const OPERATIONS = ["intersection", "union"];
const pairsAt = (n) => (n <= 100 ? 8 : n <= 1000 ? 4 : 1);
const repetitionsAt = (n) => (n <= 1000 ? 9 : 3);

const engine = await loadModule();
const CONTESTANTS = {voxtela: (operation, a, b) => engine[operation](a, b), ...peers};

// The first run of a contestant on a row, in a worker that is stopped at the budget:
// {milliseconds}, {over} past the budget, or {error} when the contestant threw.
function firstRun(name, family, n, operation) {
  const worker = new Worker(new URL(import.meta.url), {
    workerData: {name, family, n, operation, pairs: pairsAt(n)}, argv: [], eval: false,
  });
  return new Promise((resolve) => {
    const timer = setTimeout(() => {
      worker.terminate();
      resolve({over: true});
    }, BUDGET_MS);
    worker.on("message", (milliseconds) => {
      clearTimeout(timer);
      worker.terminate();
      resolve({milliseconds});
    });
    worker.on("error", (error) => {
      clearTimeout(timer);
      resolve({error: error.message});
    });
  });
}

const median = (values) => [...values].sort((p, q) => p - q)[Math.floor(values.length / 2)];
const shown = (ms) => (ms >= 100 ? ms.toFixed(0) : ms >= 1 ? ms.toFixed(2) : ms.toFixed(4));

async function benchRow(family, n, operation) {
  const pairs = Array.from({length: pairsAt(n)}, (_, seed) => FAMILIES[family](n, seed + 1));
  const row = {family, n, operation, figures: {}};
  const ours = pairs.map((pair) => multiPolygonArea(engine[operation](pair.a, pair.b)));
  const taking = [];
  for (const name of Object.keys(CONTESTANTS)) {
    const first = await firstRun(name, family, n, operation);
    if (first.milliseconds === undefined) {
      row.figures[name] = {left: first.over ? `over ${BUDGET_MS / 1000} s for one run` : `throws: ${first.error}`};
      continue;
    }
    let differs = false;
    try {
      pairs.forEach((pair, i) => {
        const area = multiPolygonArea(CONTESTANTS[name](operation, pair.a, pair.b));
        differs ||= Math.abs(area - ours[i]) > 1e-7 * pairSide(pair) * pairPerimeter(pair);
      });
    } catch {
      row.figures[name] = {left: "throws"};
      continue;
    }
    const perPair = first.milliseconds / pairs.length;
    row.figures[name] = {differs, loops: Math.max(1, Math.ceil(FILL_MS / Math.max(perPair, 1e-3) / pairs.length)), times: []};
    taking.push(name);
  }
  const random = seededRandom(n + operation.length);
  for (let r = 0; r < repetitionsAt(n); r++) {
    const order = [...taking].sort(() => random() - 0.5);
    for (const name of order) {
      const figure = row.figures[name];
      const started = performance.now();
      for (let loop = 0; loop < figure.loops; loop++) {
        for (const pair of pairs) CONTESTANTS[name](operation, pair.a, pair.b);
      }
      figure.times.push((performance.now() - started) / (figure.loops * pairs.length));
    }
  }
  return row;
}

function tableOf(rows) {
  const names = Object.keys(CONTESTANTS);
  const lines = [
    `Milliseconds per pair, median of interleaved repetitions [min–max], Node ${process.version}.`, "",
    `| pairs | vertices | operation | ${names.join(" | ")} | voxtela against the fastest peer |`,
    `|---|---:|---|${names.map(() => "---:|").join("")}---:|`,
  ];
  for (const row of rows) {
    const cells = names.map((name) => {
      const f = row.figures[name];
      if (f.left) return `— (${f.left})`;
      return `${shown(median(f.times))} [${shown(Math.min(...f.times))}–${shown(Math.max(...f.times))}]${f.differs ? " ≠" : ""}`;
    });
    const peersTimed = names.slice(1).filter((name) => row.figures[name].times).map((name) => median(row.figures[name].times));
    const ours = row.figures.voxtela.times ? median(row.figures.voxtela.times) : NaN;
    const ratio = peersTimed.length === 0 ? "—" : ours <= Math.min(...peersTimed) ?
      `${(Math.min(...peersTimed) / ours).toFixed(2)}× faster` : `${(ours / Math.min(...peersTimed)).toFixed(2)}× slower`;
    lines.push(`| ${row.family} | ${row.n} | ${row.operation} | ${cells.join(" | ")} | ${ratio} |`);
  }
  return lines.join("\n") + "\n";
}

async function main() {
  console.log(`The module of ${pageDir} against its JavaScript peers`);
  const rows = [];
  for (const family of Object.keys(FAMILIES)) {
    for (const n of SIZES) {
      for (const operation of OPERATIONS) {
        rows.push(await benchRow(family, n, operation));
        console.log(`  ${family} ${n} ${operation} done`);
      }
    }
  }
  const table = tableOf(rows);
  console.log(table);
  if (options.markdown) fs.writeFileSync(options.markdown, table);
}

// A worker times one contestant's first run of a row.
const {isMainThread, parentPort, workerData} = await import("node:worker_threads");
if (isMainThread) {
  await main();
} else {
  const {name, family, n, operation, pairs} = workerData;
  const started = performance.now();
  for (let seed = 1; seed <= pairs; seed++) {
    const pair = FAMILIES[family](n, seed);
    CONTESTANTS[name](operation, pair.a, pair.b);
  }
  parentPort.postMessage(performance.now() - started);
}

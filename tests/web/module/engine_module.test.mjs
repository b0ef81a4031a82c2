// The engine as a JavaScript module (voxtela-engine.js) in Node: the same results as the batch
// tool on the same pairs, areas within tolerance of polygon-clipping's and
// martinez-polygon-clipping's, clear exceptions on invalid input, the forms it takes and
// gives, and its package installed from an npm pack tarball.
import assert from "node:assert/strict";
import {execFileSync, spawnSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {describe, test} from "node:test";
import {batchProgram, loadModule, pageDir, peers} from "./module_peers.mjs";
import {combPair, multiPolygonArea, pairPerimeter, pairSide, specialPairs, starPair, wavyPair} from "./test_pairs.mjs";

const engine = await loadModule();
const areaTolerance = (pair) => 1e-7 * pairSide(pair) * pairPerimeter(pair);
const OPERATIONS = ["intersection", "union", "difference", "xor"];
const BATCH_WORDS = {intersection: "intersection", union: "union", difference: "a-b", xor: "xor"};
const PAIRS = [
  ...specialPairs,
  ...[10, 100, 1000].flatMap((n) => [1, 2, 3].map((seed) => starPair(n, seed))),
  combPair(40), combPair(400), wavyPair(1000, 1),
];

// The batch tool's answers for every pair, one stream for each operation.
function batchAnswers(operation) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "voxtela-module-"));
  try {
    const input = path.join(folder, "pairs.ndjson");
    const geometry = (coordinates) => ({type: "MultiPolygon", coordinates});
    fs.writeFileSync(input, PAIRS.map((pair, id) => JSON.stringify({id, a: geometry(pair.a), b: geometry(pair.b)})).join("\n") + "\n");
    const run = spawnSync(batchProgram, [BATCH_WORDS[operation], "--stream", input],
                          {encoding: "utf8", maxBuffer: 1 << 28});
    assert.equal(run.status, 0, `voxtela-batch: ${run.error ?? run.stderr}`);
    return run.stdout.trim().split("\n").map((line) => JSON.parse(line));
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

describe("the module computes what the batch tool computes", () => {
  for (const operation of OPERATIONS) {
    test(operation, () => {
      const answers = batchAnswers(operation);
      assert.equal(answers.length, PAIRS.length);
      PAIRS.forEach((pair, id) => {
        const batch = answers[id];
        assert.equal(batch.error, undefined, `${pair.name}: the batch tool refused it: ${batch.error}`);
        const result = engine[operation](pair.a, pair.b);
        assert.equal(result.length, batch.result.coordinates.length, `${pair.name}: islands`);
        const side = pairSide(pair);
        assert.ok(Math.abs(multiPolygonArea(result) - multiPolygonArea(batch.result.coordinates)) <= 1e-12 * side * side,
                  `${pair.name}: area ${multiPolygonArea(result)} against the batch tool's ${multiPolygonArea(batch.result.coordinates)}`);
      });
    });
  }
});

// A shared case is a pair both peers answer with the same area: there the module must give it
// too. Where the peers disagree (martinez's xor goes wrong with holes and with many crossings)
// it must give one of theirs. The engine places points within 1e-7 of the pair's side, so an
// area may move by that much times the length of the boundaries.
describe("areas agree with polygon-clipping and martinez-polygon-clipping", () => {
  const areaOf = (peer, operation, pair) => {
    try {
      return multiPolygonArea(peers[peer](operation, pair.a, pair.b));
    } catch {
      return NaN;  // a case the peer does not handle
    }
  };
  for (const operation of OPERATIONS) {
    test(operation, () => {
      for (const pair of PAIRS) {
        const near = (p, q) => Math.abs(p - q) <= areaTolerance(pair);
        const theirs = ["polygon-clipping", "martinez"].map((peer) => areaOf(peer, operation, pair));
        const ours = multiPolygonArea(engine[operation](pair.a, pair.b));
        if (near(theirs[0], theirs[1])) {
          assert.ok(near(ours, theirs[0]), `${pair.name}: area ${ours} against the peers' ${theirs[0]}`);
        } else {
          assert.ok(theirs.some((area) => near(ours, area)), `${pair.name}: area ${ours} against ${theirs.join(" and ")}`);
        }
      }
    });
  }
});

describe("invalid input throws, naming the operand and the fault", () => {
  const square = [[[0, 0], [1, 0], [1, 1], [0, 1], [0, 0]]];
  const CASES = [
    {name: "a ring crossing itself", a: [[[0, 0], [2, 2], [2, 0], [0, 2], [0, 0]]], b: square,
     operand: "A", message: /^A: ring 1 crosses itself: edge 1 \(0 0, 2 2\) and edge 3 \(2 0, 0 2\) meet at 1 1$/},
    {name: "a hole outside its outer ring", a: square,
     b: [[[0, 0], [1, 0], [1, 1], [0, 1]], [[3, 3], [3, 4], [4, 4], [4, 3]]],
     operand: "B", message: /^B: ring 2, a hole, lies outside its outer ring 1$/},
    {name: "two rings crossing", a: [[[[0, 0], [2, 0], [2, 2], [0, 2]]], [[[1, 1], [3, 1], [3, 3], [1, 3]]]], b: square,
     operand: "A", message: /^A: ring 1 and ring 2 cross/},
    {name: "a coordinate that is no number", a: [[[0, 0], [1, "1"], [1, 0]]], b: square,
     operand: "A", message: /^A: polygon 1, ring 1, position 2 is not \[x, y\] of finite numbers$/},
    {name: "an infinite coordinate", a: square, b: [[[0, 0], [1, Infinity], [1, 0]]],
     operand: "B", message: /position 2 is not \[x, y\]/},
    {name: "coordinates nested as no polygon's", a: [[0, 0], [1, 0], [1, 1]], b: square,
     operand: "A", message: /nest as neither a Polygon's/},
    {name: "a geometry of another type", a: {type: "LineString", coordinates: [[0, 0], [1, 1]]}, b: square,
     operand: "A", message: /a LineString is not a Polygon or MultiPolygon/},
    {name: "no coordinates at all", a: square, b: null, operand: "B", message: /not an array of coordinates/},
    {name: "a pair wider than the largest number", a: [[[-1e308, 0], [0, 0], [0, 1]]], b: [[[1e308, 0], [0, 1], [0, 0]]],
     operand: undefined, message: /^the pair spans more than the largest number$/},
  ];
  for (const c of CASES) {
    test(c.name, () => {
      assert.throws(() => engine.intersection(c.a, c.b), (error) => {
        assert.ok(error instanceof engine.VoxtelaInputError);
        assert.equal(error.operand, c.operand);
        assert.match(error.message, c.message);
        return true;
      });
    });
  }
});

describe("the forms it takes and gives", () => {
  const a = [[[0, 0], [2, 0], [2, 2], [0, 2], [0, 0]]];
  const b = [[[1, 1], [3, 1], [3, 3], [1, 3], [1, 1]]];
  const expected = [[[[2, 1], [2, 2], [1, 2], [1, 1], [2, 1]]]];

  test("Polygon and MultiPolygon coordinates, geometry objects, open rings and altitudes alike", () => {
    const forms = [
      [a, b], [[a], [b]], [{type: "Polygon", coordinates: a}, {type: "MultiPolygon", coordinates: [b]}],
      [[a[0].slice(0, -1)], [b[0].slice(0, -1)]], [[a[0].map(([x, y]) => [x, y, 7])], b],
    ];
    for (const [first, second] of forms) assert.deepEqual(engine.intersection(first, second), expected);
  });

  test("islands counter-clockwise, holes clockwise, every ring closed", () => {
    const [[outer, hole]] = engine.xor(a, b);
    const signedArea = (ring) => ring.slice(1).reduce((sum, p, i) => sum + (ring[i][0] * p[1] - p[0] * ring[i][1]), 0) / 2;
    assert.ok(signedArea(outer) > 0 && signedArea(hole) < 0);
    for (const ring of [outer, hole]) assert.deepEqual(ring[0], ring[ring.length - 1]);
  });

  test("an empty result is an empty MultiPolygon; an empty operand takes part as nothing", () => {
    const far = [[[5, 5], [6, 5], [6, 6], [5, 6]]];
    assert.deepEqual(engine.intersection(a, far), []);
    assert.deepEqual(engine.intersection(a, []), []);
    assert.equal(multiPolygonArea(engine.union([], b)), 4);
  });

  test("10,000 vertices in each operand", () => {
    const pair = wavyPair(10000, 1);
    const near = (p, q) => Math.abs(p - q) <= areaTolerance(pair);
    const both = multiPolygonArea(engine.intersection(pair.a, pair.b));
    const either = multiPolygonArea(engine.union(pair.a, pair.b));
    assert.ok(both > 0 && near(either + both, multiPolygonArea(pair.a) + multiPolygonArea(pair.b)));
    assert.ok(near(multiPolygonArea(engine.xor(pair.a, pair.b)), either - both));
  });
});

test("the package installs from an npm pack tarball and is imported by its name", () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "voxtela-package-"));
  try {
    const npm = (args, cwd) => execFileSync("npm", [...args, "--no-audit", "--no-fund", "--offline"], {cwd, encoding: "utf8"});
    const tarball = npm(["pack", pageDir, "--pack-destination", folder, "--silent"], folder).trim().split("\n").pop();
    const listed = execFileSync("tar", ["-tzf", path.join(folder, tarball)], {encoding: "utf8"}).trim().split("\n").sort();
    assert.deepEqual(listed, ["package/package.json", "package/voxtela-engine.d.ts", "package/voxtela-engine.js",
                              "package/voxtela-engine.wasm"]);
    const project = path.join(folder, "project");
    fs.mkdirSync(project);
    fs.writeFileSync(path.join(project, "package.json"), JSON.stringify({name: "user", private: true, type: "module"}));
    npm(["install", path.join(folder, tarball)], project);
    fs.writeFileSync(path.join(project, "use.mjs"),
                     "import {union} from 'voxtela-engine';\n" +
                     "console.log(JSON.stringify(union([[[0,0],[1,0],[1,1],[0,1]]], [[[1,0],[2,0],[2,1],[1,1]]])));\n");
    const printed = execFileSync(process.execPath, ["use.mjs"], {cwd: project, encoding: "utf8"});
    assert.equal(multiPolygonArea(JSON.parse(printed)), 2);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
});

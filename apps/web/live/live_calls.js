// What the editor asks of the engine's script beyond a result (live_calls.cpp): pasted WKT
// and pair files read as shapes, shapes written as WKT, and where a refused pair goes wrong.
"use strict";

function liveCalls(api, core) {
  // {pair: {a, b}} or {one: polygons}, or {problem}.
  function readText(text) {
    const kind = core.ccall("liveReadText", "number", ["string"], [text]);
    if (kind === 0) return {problem: core.UTF8ToString(core._liveProblem())};
    const shapes = api.decodeShapes(numbers(), false);
    return kind === 2 ? {pair: {a: shapes[0], b: shapes[1]}} : {one: shapes[0]};
  }

  function numbers() {
    return api.heapDoubles(core._liveNumbers(), core._liveNumbersLength());
  }

  // One MULTIPOLYGON line for each shape.
  function wktOf(shapes) {
    return api.withBuffer(api.encodeShapes(shapes),
                          (pointer, length) => core.UTF8ToString(core._liveWktLines(pointer, length)));
  }

  // The first fault of the pair's A, else B: {operand: "a"|"b", edges: [{ring, from, to}, ...],
  // at: [x, y]} for two edges that cross, {operand, ring} for a ring that nests wrong; rings
  // are numbered as read from 1, vertices from 0. null when there is none.
  function faultOf(pair) {
    const count = api.withBuffer(api.encodeShapes([pair.a, pair.b]),
                                 (pointer, length) => core._liveFault(pointer, length));
    if (count === 0) return null;
    const n = numbers();
    const operand = n[0] === 0 ? "a" : "b";
    if (n[1] === 2) return {operand, ring: n[2]};
    return {
      operand, at: [n[9], n[10]],
      edges: [{ring: n[2], from: n[3], to: n[4]}, {ring: n[5], from: n[6], to: n[7]}],
    };
  }

  // What the engine computed on its way to the operation's result on the pair (pair_steps.cpp):
  // {meetings: [[x, y]], pieces: [{from, to, operand: "a"|"b", side, kept}], loops: [{hole,
  // points}]}, or null when the pair is not computed.
  function steps(operation, pair) {
    const count = api.withBuffer(api.encodeShapes([pair.a, pair.b]), (pointer, length) =>
      core.ccall("liveSteps", "number", ["string", "number", "number"], [operation, pointer, length]));
    if (count === 0) return null;
    const n = api.heapDoubles(core._liveStepNumbers(), count);
    let at = 0;
    const point = () => [n[at++], n[at++]];
    const meetings = Array.from({length: n[at++]}, point);
    const pieces = Array.from({length: n[at++]}, () => ({
      from: point(), to: point(), operand: n[at++] === 0 ? "a" : "b", side: n[at++], kept: n[at++] === 1,
    }));
    const loops = Array.from({length: n[at++]}, () => {
      const hole = n[at++] === 1;
      return {hole, points: Array.from({length: n[at++]}, point)};
    });
    return {meetings, pieces, loops};
  }

  return {readText, wktOf, faultOf, steps};
}

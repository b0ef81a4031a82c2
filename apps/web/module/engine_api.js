// The engine's operations on GeoJSON-shaped coordinates, over the compiled engine `core`
// (engine_calls.cpp). The module (voxtela-engine.js) and the live editor load the engine each
// their own way and share this: a script, not a module, so the editor also opens from disk.
"use strict";

function voxtelaEngineApi(core) {
  // Invalid input: `operand` is "A" or "B" when the fault lies in one of them.
  class VoxtelaInputError extends Error {
    constructor(message, operand) {
      super(message);
      this.name = "VoxtelaInputError";
      this.operand = operand;
    }
  }

  // The coordinates of a Polygon, a MultiPolygon, or such a geometry object, as a list of
  // polygons, each a list of rings [[x, y], ...] (the outer ring first). An altitude after x
  // and y is dropped; anything else that is not a finite number is refused.
  function polygonsOf(input, name) {
    const refuse = (what) => {
      throw new VoxtelaInputError(`${name}: ${what}`, name);
    };
    let coordinates = input;
    if (input !== null && typeof input === "object" && !Array.isArray(input)) {
      if (input.type !== "Polygon" && input.type !== "MultiPolygon") {
        refuse(`a ${input.type ?? "value without \"type\""} is not a Polygon or MultiPolygon`);
      }
      coordinates = input.coordinates;
    }
    if (!Array.isArray(coordinates)) refuse("not an array of coordinates");
    // How deep the first number lies: 3 arrays for a Polygon's, 4 for a MultiPolygon's.
    let depth = 0;
    let first = coordinates;
    for (; Array.isArray(first) && first.length > 0; first = first[0]) depth++;
    if (depth === 0) return [];
    if ((depth !== 3 && depth !== 4) || typeof first !== "number") {
      refuse("coordinates nest as neither a Polygon's (rings of [x, y]) nor a MultiPolygon's");
    }
    const polygons = depth === 3 ? [coordinates] : coordinates;
    return polygons.map((polygon, p) => {
      if (!Array.isArray(polygon) || polygon.length === 0) refuse(`polygon ${p + 1} has no ring`);
      return polygon.map((ring, r) => {
        if (!Array.isArray(ring)) refuse(`polygon ${p + 1}, ring ${r + 1} is not an array`);
        return ring.map((position, v) => {
          if (!Array.isArray(position) || position.length < 2 || position.length > 3 ||
              !Number.isFinite(position[0]) || !Number.isFinite(position[1])) {
            refuse(`polygon ${p + 1}, ring ${r + 1}, position ${v + 1} is not [x, y] of finite numbers`);
          }
          return position.length === 2 ? position : [position[0], position[1]];
        });
      });
    });
  }

  // Shapes (lists of polygons) as one buffer of doubles, as shape_buffer.h lays it out.
  function encodeShapes(shapes) {
    let length = 0;
    for (const shape of shapes) {
      length += 1;
      for (const polygon of shape) {
        length += 1;
        for (const ring of polygon) length += 1 + 2 * ring.length;
      }
    }
    const buffer = new Float64Array(length);
    let at = 0;
    for (const shape of shapes) {
      buffer[at++] = shape.length;
      for (const polygon of shape) {
        buffer[at++] = polygon.length;
        for (const ring of polygon) {
          buffer[at++] = ring.length;
          for (const [x, y] of ring) {
            buffer[at++] = x;
            buffer[at++] = y;
          }
        }
      }
    }
    return buffer;
  }

  // The shapes of a buffer, each ring closed by repeating its first vertex when `closed`.
  function decodeShapes(buffer, closed) {
    const shapes = [];
    let at = 0;
    while (at < buffer.length) {
      const shape = [];
      for (let parts = buffer[at++]; parts > 0; parts--) {
        const polygon = [];
        for (let rings = buffer[at++]; rings > 0; rings--) {
          const ring = [];
          for (let n = buffer[at++]; n > 0; n--, at += 2) ring.push([buffer[at], buffer[at + 1]]);
          if (closed && ring.length > 0) ring.push([ring[0][0], ring[0][1]]);
          polygon.push(ring);
        }
        shape.push(polygon);
      }
      shapes.push(shape);
    }
    return shapes;
  }

  // Runs fn(pointer, length) on a copy of the buffer in the engine's memory.
  function withBuffer(buffer, fn) {
    const pointer = core._malloc(Math.max(8, buffer.byteLength));
    try {
      core.HEAPF64.set(buffer, pointer / 8);
      return fn(pointer, buffer.length);
    } finally {
      core._free(pointer);
    }
  }

  function heapDoubles(pointer, length) {
    return core.HEAPF64.slice(pointer / 8, pointer / 8 + length);
  }

  const KINDS = ["result", "empty", "refused", "failed", "malformed"];

  // One operation, word as the batch tool names it ("intersection", "union", "a-b", "b-a",
  // "xor"), on operands already read by polygonsOf. {kind, polygons (the result's
  // MultiPolygon coordinates, rings closed), problem, warnings, milliseconds}.
  function solve(word, a, b) {
    const started = performance.now();
    const kind = KINDS[withBuffer(encodeShapes([a, b]), (pointer, length) =>
      core.ccall("engineSolve", "number", ["string", "number", "number"], [word, pointer, length]))];
    const milliseconds = performance.now() - started;
    const answer = heapDoubles(core._engineAnswerShape(), core._engineAnswerShapeLength());
    const warnings = core.UTF8ToString(core._engineAnswerWarnings()).split("\n").filter(Boolean);
    return {
      kind, polygons: decodeShapes(answer, true)[0] ?? [], milliseconds, warnings,
      problem: core.UTF8ToString(core._engineAnswerProblem()),
    };
  }

  // The public form: the result's coordinates, or an exception.
  function operation(word) {
    return (a, b) => {
      const answer = solve(word, polygonsOf(a, "A"), polygonsOf(b, "B"));
      if (answer.kind === "refused") {
        throw new VoxtelaInputError(answer.problem, /^([AB]): /.exec(answer.problem)?.[1]);
      }
      if (answer.kind === "failed" || answer.kind === "malformed") throw new Error(answer.problem);
      return answer.polygons;
    };
  }

  return {
    intersection: operation("intersection"),
    union: operation("union"),
    difference: operation("a-b"),
    xor: operation("xor"),
    VoxtelaInputError, polygonsOf, encodeShapes, decodeShapes, withBuffer, heapDoubles, solve,
  };
}

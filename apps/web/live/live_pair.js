// The pair being edited and the operation, with the history that undo and redo walk, and the
// whole state as the page address's fragment. An operand is a list of polygons, each a list
// of rings (the outer ring, then its holes), each ring a list of [x, y] without a closing
// vertex. A vertex is named by {operand: "a"|"b", part, ring, vertex}.
"use strict";

const OPERATIONS = ["intersection", "union", "a-b", "b-a", "xor"];
// Undo reaches this many steps back; the oldest go first, so a long session keeps its memory.
const HISTORY_STEPS = 200;

const FIRST_PAIR = {
  operation: "intersection",
  a: [[[[0.1, 0.1], [0.7, 0.1], [0.7, 0.7], [0.4, 0.45], [0.1, 0.7]]]],
  b: [[[[0.3, 0.3], [0.9, 0.3], [0.9, 0.9], [0.3, 0.9]]]],
};

// A ring as the editor keeps it: a closing vertex that repeats the first exactly is dropped.
function openRing(ring) {
  const last = ring[ring.length - 1];
  const closed = ring.length > 1 && last[0] === ring[0][0] && last[1] === ring[0][1];
  return (closed ? ring.slice(0, -1) : ring).map(([x, y]) => [x, y]);
}

function openPolygons(polygons) {
  return polygons.map((polygon) => polygon.map(openRing));
}

// The rings of an operand in the order the formats number them as read, from 1.
function ringsInOrder(polygons) {
  const rings = [];
  polygons.forEach((polygon, part) => polygon.forEach((ring, r) => rings.push({part, ring: r, points: ring})));
  return rings;
}

// visit(ref, point, ring) for every vertex of the operands named, in their order.
function forEachVertex(pair, operands, visit) {
  for (const operand of operands) {
    pair[operand].forEach((polygon, part) => polygon.forEach((ring, r) => ring.forEach((point, vertex) => {
      visit({operand, part, ring: r, vertex}, point, ring);
    })));
  }
}

function vertexCount(polygons) {
  let count = 0;
  for (const polygon of polygons) for (const ring of polygon) count += ring.length;
  return count;
}

class LivePair {
  // changed(why): after every change, why "edit", "move", "operation", "undo" or "load".
  constructor(changed) {
    this.changed = changed;
    this.state = structuredClone(FIRST_PAIR);
    this.past = [];
    this.future = [];
    this.lastOperand = "a";
  }

  ring(ref) {
    return this.state[ref.operand][ref.part][ref.ring];
  }

  point(ref) {
    return this.ring(ref)[ref.vertex];
  }

  remember() {
    this.past.push(structuredClone({a: this.state.a, b: this.state.b}));
    if (this.past.length > HISTORY_STEPS) this.past.shift();
    this.future = [];
  }

  // One step of the history: fn changes the pair; undo brings it back.
  edit(fn, why = "edit") {
    this.remember();
    fn(this.state);
    this.changed(why);
  }

  // A drag is one step: remembered at its start, each move then changes the pair in place.
  startMove(ref) {
    this.remember();
    this.lastOperand = ref.operand;
  }

  moveTo(ref, point) {
    this.ring(ref)[ref.vertex] = point;
    this.changed("move");
  }

  // A vertex after ref's on its edge; the new vertex's name.
  insertAfter(ref, point) {
    const added = {...ref, vertex: ref.vertex + 1};
    this.edit(() => this.ring(ref).splice(added.vertex, 0, point));
    this.lastOperand = ref.operand;
    return added;
  }

  // A ring keeps at least 3 vertices: removing one of a triangle removes the ring, and an
  // outer ring's removal takes its polygon with its holes.
  remove(ref) {
    this.edit((state) => {
      const polygons = state[ref.operand];
      if (this.ring(ref).length > 3) this.ring(ref).splice(ref.vertex, 1);
      else if (ref.ring > 0) polygons[ref.part].splice(ref.ring, 1);
      else polygons.splice(ref.part, 1);
    });
    this.lastOperand = ref.operand;
  }

  replace(operand, polygons) {
    this.edit((state) => {
      state[operand] = openPolygons(polygons);
    }, "load");
    this.lastOperand = operand;
  }

  replacePair(pair) {
    this.edit((state) => {
      state.a = openPolygons(pair.a);
      state.b = openPolygons(pair.b);
    }, "load");
  }

  setOperation(operation) {
    if (!OPERATIONS.includes(operation) || operation === this.state.operation) return;
    this.state.operation = operation;
    this.changed("operation");
  }

  walk(from, to) {
    if (from.length === 0) return;
    to.push(structuredClone({a: this.state.a, b: this.state.b}));
    Object.assign(this.state, from.pop());
    this.changed("undo");
  }

  undo() {
    this.walk(this.past, this.future);
  }

  redo() {
    this.walk(this.future, this.past);
  }

  // The state as a fragment, and back: {operation, a, b} as JSON.
  fragment() {
    return "#" + encodeURIComponent(JSON.stringify(this.state));
  }

  // Takes the state of a fragment; throws with the reason when it holds none. polygonsOf
  // checks the operands as the engine's callers do.
  takeFragment(fragment, polygonsOf) {
    const read = JSON.parse(decodeURIComponent(fragment.replace(/^#/, "")));
    if (!OPERATIONS.includes(read.operation)) throw new Error(`no operation "${read.operation}"`);
    const a = openPolygons(polygonsOf(read.a, "A"));
    const b = openPolygons(polygonsOf(read.b, "B"));
    this.state = {operation: read.operation, a, b};
    this.past = [];
    this.future = [];
    this.changed("load");
  }
}

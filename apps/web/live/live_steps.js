// The steps view: what the engine did for the result shown, read from the engine's own record
// (live_calls.js steps): the points where the boundaries meet, each piece of A and of B by its
// side of the other (inside, outside, along its boundary), the pieces the operation kept, and
// the loops assembled from them one by one. A slider walks through them; each step's picture
// counts what it drew, which the status line shows.
"use strict";

const SIDE_COLOURS = {1: "#ffff55", "-1": "#55ffff", 0: "#ff55ff"};
const SIDE_NAMES = {1: "inside", "-1": "outside", 0: "along"};

class LiveSteps {
  constructor(app) {
    this.app = app;
    this.box = document.getElementById("steps");
    this.slider = document.getElementById("steps-slider");
    this.number = document.getElementById("steps-number");
    this.said = document.getElementById("steps-said");
    this.button = document.getElementById("steps-toggle");
    this.record = null;
    this.drawn = null;  // what the last picture drew, by kind
    this.slider.addEventListener("input", () => app.redraw());
    this.button.addEventListener("click", () => this.toggle());
  }

  get open() {
    return !this.box.hidden;
  }

  toggle() {
    this.box.hidden = !this.box.hidden;
    this.button.setAttribute("aria-pressed", String(this.open));
    this.app.recompute();
  }

  // The engine's steps for the pair as it stands, after each change while the view is open.
  follow(operation, pair, computed) {
    if (!this.open) return;
    this.record = computed ? this.app.calls.steps(operation, pair) : null;
    const last = this.stepCount() - 1;
    const atEnd = Number(this.slider.value) >= Number(this.slider.max);
    this.slider.max = String(last);
    if (atEnd || Number(this.slider.value) > last) this.slider.value = String(last);
  }

  // The operands, the meeting points, A's pieces, B's pieces, the kept pieces, then each loop.
  stepCount() {
    return 5 + (this.record?.loops.length ?? 0);
  }

  // The overlay of the canvas for the step the slider is at, or null when the view is closed.
  overlay() {
    if (!this.open) return null;
    return (view) => this.drawStep(view, Number(this.slider.value));
  }

  drawStep(view, step) {
    const record = this.record;
    this.number.textContent = String(step + 1);
    this.drawn = {meetings: 0, pieces: {a: {1: 0, "-1": 0, 0: 0}, b: {1: 0, "-1": 0, 0: 0}}, kept: 0, loops: 0};
    if (!record) {
      this.said.textContent = this.app.answer?.polygons ?
        "No steps: with an operand empty the engine does not run, and the result is the other operand or nothing." :
        "The pair is not computed: no steps to show.";
      return;
    }
    const c = view.context;
    const piecesOf = (operand, keptOnly) => {
      for (const piece of record.pieces) {
        if (piece.operand !== operand || (keptOnly && !piece.kept)) continue;
        c.beginPath();
        c.moveTo(...view.toScreen(piece.from));
        c.lineTo(...view.toScreen(piece.to));
        c.strokeStyle = keptOnly ? "#ffffff" : SIDE_COLOURS[piece.side];
        c.lineWidth = 4;
        c.stroke();
        if (keptOnly) this.drawn.kept++;
        else this.drawn.pieces[operand][piece.side]++;
      }
    };
    if (step === 2 || step === 3) piecesOf(step === 2 ? "a" : "b", false);
    if (step === 4) for (const operand of ["a", "b"]) piecesOf(operand, true);
    if (step >= 5) {
      const shown = record.loops.slice(0, step - 4);
      for (const loop of shown) {
        c.beginPath();
        view.traceRing(loop.points);
        c.fillStyle = loop.hole ? COLOURS.hole : COLOURS.island;
        c.fill();
        this.drawn.loops++;
      }
    }
    if (step >= 1 && step <= 4) {
      c.fillStyle = "#ffffff";
      for (const point of record.meetings) {
        const [sx, sy] = view.toScreen(point);
        c.beginPath();
        c.arc(sx, sy, 4.5, 0, 2 * Math.PI);
        c.fill();
        this.drawn.meetings++;
      }
    }
    this.said.textContent = this.sentence(step);
  }

  sentence(step) {
    const record = this.record;
    const plural = (count, word) => `${count} ${word}${count === 1 ? "" : "s"}`;
    const sides = (operand) => [1, -1, 0].map((side) => `${this.drawn.pieces[operand][side]} ${SIDE_NAMES[side]}`).join(", ");
    if (step === 0) return `The operands: A with ${vertexCount(this.app.pair.state.a)} vertices, B with ${vertexCount(this.app.pair.state.b)}.`;
    if (step === 1) return `${plural(this.drawn.meetings, "meeting point")} where the boundaries of A and B meet.`;
    if (step === 2 || step === 3) {
      const operand = step === 2 ? "a" : "b";
      return `The pieces of ${operand.toUpperCase()} between meeting points and vertices: ${sides(operand)} the other ` +
             "(yellow inside, cyan outside, magenta along its boundary).";
    }
    if (step === 4) return `${plural(this.drawn.kept, "piece")} of ${record.pieces.length} kept by the operation (white).`;
    const loop = record.loops[step - 5];
    return `Loop ${step - 4} of ${record.loops.length} assembled from the kept pieces: ` +
           `${loop.hole ? "a hole" : "an island"} of ${loop.points.length} vertices.`;
  }
}

// The live editor: the engine loaded, the pair computed again after every change, the canvas
// repainted, the status line and the page address kept up to date. window.liveApp is the
// editor (the browser tests read it).
"use strict";

const OPERATION_NAMES = {intersection: "A ∩ B", union: "A ∪ B", "a-b": "A − B", "b-a": "B − A", xor: "A ⊕ B"};
// How many pointer-move-to-repaint times the editor keeps, for the benchmark to read.
const KEPT_MOVE_TIMES = 1000;
// Browsers keep addresses of up to about 2 MB; a larger pair is left out of the address.
const LONGEST_ADDRESS = 1500000;

const statusLine = document.getElementById("status");
const problemLine = document.getElementById("problem");

const openResult = (polygons) => polygons.map((polygon) => polygon.map((ring) => ring.slice(0, -1)));

function startEditor(core) {
  const engine = voxtelaEngineApi(core);
  const app = {
    engine, calls: liveCalls(engine, core), view: new LiveView(document.getElementById("view")),
    answer: null, fault: null, selected: null, drawing: null, moveTimes: [],
  };
  app.pair = new LivePair((why) => {
    app.recompute();
    if (why !== "move") app.committed();
  });
  app.steps = new LiveSteps(app);

  app.recompute = () => {
    const {operation, a, b} = app.pair.state;
    const answer = engine.solve(operation, a, b);
    const computed = answer.kind === "result" || answer.kind === "empty";
    app.answer = {...answer, polygons: computed ? openResult(answer.polygons) : null};
    app.fault = answer.kind === "refused" ? app.calls.faultOf(app.pair.state) : null;
    problemLine.hidden = computed && answer.warnings.length === 0;
    problemLine.textContent = computed ? answer.warnings.join(" ") : `Not computed: ${answer.problem}`;
    app.steps.follow(operation, app.pair.state, computed);
    app.showStatus();
    app.redraw();
  };

  app.showStatus = () => {
    const {operation, a, b} = app.pair.state;
    const answer = app.answer;
    let result = "not computed";
    if (answer.polygons) {
      const holes = answer.polygons.reduce((sum, polygon) => sum + polygon.length - 1, 0);
      result = answer.polygons.length === 0 ? "empty" :
        `${answer.polygons.length} island${answer.polygons.length === 1 ? "" : "s"}, ${holes} hole${holes === 1 ? "" : "s"}, ` +
        `${vertexCount(answer.polygons)} vertices`;
    }
    statusLine.textContent = `${OPERATION_NAMES[operation]} · A ${vertexCount(a)} vertices, B ${vertexCount(b)} · ` +
                             `result: ${result} · ${answer.polygons ? "computed" : "checked"} in ${answer.milliseconds.toFixed(2)} ms`;
    for (const button of document.querySelectorAll("[data-operation]")) {
      button.setAttribute("aria-pressed", String(button.dataset.operation === operation));
    }
    document.getElementById("undo").disabled = app.pair.past.length === 0;
    document.getElementById("redo").disabled = app.pair.future.length === 0;
  };

  app.redraw = () => {
    app.view.draw({
      pair: app.pair.state, result: app.answer?.polygons, fault: app.fault, overlay: app.steps.overlay(),
      selected: app.selected, selectedPoint: app.selected && app.pair.point(app.selected),
      drawing: app.drawing?.points,
    });
  };

  // A change that is one step of the history: the address follows it.
  app.committed = () => {
    const fragment = app.pair.fragment();
    if (fragment.length > LONGEST_ADDRESS) {
      history.replaceState(null, "", location.pathname);
      app.say("The pair is too large for the page's address: export it to keep or share it.");
      return;
    }
    history.replaceState(null, "", fragment);
    document.getElementById("share-link").value = location.href;
  };

  app.say = (text) => {
    document.getElementById("export-said").textContent = text;
  };

  app.select = (ref) => {
    app.selected = ref;
    app.redraw();
  };

  // The vertex `step` places after the chosen one, across rings and operands.
  app.selectNext = (step) => {
    const all = [];
    forEachVertex(app.pair.state, ["a", "b"], (ref) => all.push(ref));
    if (all.length === 0) return;
    const now = all.findIndex((ref) => app.selected && ref.operand === app.selected.operand &&
      ref.part === app.selected.part && ref.ring === app.selected.ring && ref.vertex === app.selected.vertex);
    const next = now < 0 ? (step > 0 ? 0 : all.length - 1) : (now + step + all.length) % all.length;
    app.select(all[next]);
  };

  // event: the pointer move. Kept for each: the page's work from the move to the repaint (the
  // pair computed again and drawn), and the time since the event was made, which adds the
  // browser's wait for its next frame before it hands the move over.
  app.moveVertex = (ref, point, event) => {
    const started = performance.now();
    app.pair.moveTo(ref, point);
    const done = performance.now();
    app.moveTimes.push({work: done - started, sinceEvent: done - event.timeStamp});
    if (app.moveTimes.length > KEPT_MOVE_TIMES) app.moveTimes.shift();
  };

  app.nudgeSelected = (dx, dy) => {
    const [x, y] = app.pair.point(app.selected);
    app.pair.edit(() => {
      app.pair.ring(app.selected)[app.selected.vertex] = [x + dx, y + dy];
    });
  };

  // The vertex that takes the removed one's place is chosen, so Delete goes on along the ring.
  app.removeVertex = (ref) => {
    const ring = app.pair.ring(ref);
    app.selected = ring.length > 3 ? {...ref, vertex: ref.vertex % (ring.length - 1)} : null;
    app.pair.remove(ref);
  };

  app.insertAfterSelected = () => {
    const ring = app.pair.ring(app.selected);
    const [x1, y1] = ring[app.selected.vertex];
    const [x2, y2] = ring[(app.selected.vertex + 1) % ring.length];
    app.selected = app.pair.insertAfter(app.selected, [(x1 + x2) / 2, (y1 + y2) / 2]);
    app.redraw();
  };

  app.startDrawing = (operand) => {
    app.drawing = {operand, points: []};
    app.selected = null;
    app.say(`Click the vertices of the new ${operand.toUpperCase()}; Enter or a click on its first vertex ends it, Escape leaves it.`);
    app.view.canvas.focus();
    app.redraw();
  };

  app.addDrawnPoint = (point, screen) => {
    const points = app.drawing.points;
    if (points.length >= 3) {
      const [sx, sy] = app.view.toScreen(points[0]);
      if (Math.hypot(sx - screen[0], sy - screen[1]) <= VERTEX_REACH) {
        app.finishDrawing();
        return;
      }
    }
    points.push(point);
    app.redraw();
  };

  app.finishDrawing = () => {
    const {operand, points} = app.drawing;
    if (points.length < 3) {
      app.say(`A polygon needs at least 3 vertices; ${points.length} so far.`);
      return;
    }
    app.drawing = null;
    app.pair.replace(operand, [[points]]);
    app.say(`The new ${operand.toUpperCase()} has ${points.length} vertices.`);
  };

  app.cancelDrawing = () => {
    app.drawing = null;
    app.say("Drawing left; the pair is as it was.");
    app.redraw();
  };

  app.fit = () => {
    app.view.fit([app.pair.state.a, app.pair.state.b]);
    app.redraw();
  };

  app.hover = (point) => {
    const state = app.pair.state;
    app.view.canvas.style.cursor = app.drawing ? "crosshair" : app.view.vertexAt(state, ...point) ? "grab" :
                                   app.view.edgeAt(state, ...point) ? "copy" : "move";
  };

  // The state of the address, when it holds one; a link that cannot be read is said.
  function takeAddress() {
    if (location.hash.length <= 1) return;
    try {
      app.pair.takeFragment(location.hash, engine.polygonsOf);
      app.fit();
    } catch (error) {
      app.say(`The link's pair could not be read (${error.message}); the editor shows its own.`);
    }
  }

  for (const button of document.querySelectorAll("[data-operation]")) {
    button.addEventListener("click", () => app.pair.setOperation(button.dataset.operation));
  }
  document.getElementById("undo").addEventListener("click", () => app.pair.undo());
  document.getElementById("redo").addEventListener("click", () => app.pair.redo());
  document.getElementById("draw-a").addEventListener("click", () => app.startDrawing("a"));
  document.getElementById("draw-b").addEventListener("click", () => app.startDrawing("b"));
  document.getElementById("fit").addEventListener("click", () => app.fit());
  // Where the clipboard is not the page's to write, the link stands selected for the visitor.
  document.getElementById("copy-link").addEventListener("click", () => {
    const link = document.getElementById("share-link");
    link.value = location.href;
    navigator.clipboard?.writeText(location.href).then(() => app.say("The link is copied."), () => {
      link.select();
      app.say("Copy the selected link (Ctrl+C).");
    });
  });
  window.addEventListener("hashchange", () => {
    if (location.hash !== app.pair.fragment()) takeAddress();
  });
  new ResizeObserver(() => {
    app.view.resize();
    app.redraw();
  }).observe(app.view.canvas);

  followPointer(app);
  followKeys(app);
  followFiles(app);
  app.view.resize();
  app.recompute();
  app.fit();
  takeAddress();
  document.getElementById("share-link").value = location.href;
  window.liveApp = app;
}

if (typeof createLiveEngine !== "function") {
  statusLine.textContent = "The engine (live_engine.js) was not found beside this page: build it with make web, " +
                           "and open build-web/page/live.html or serve that folder whole.";
} else {
  createLiveEngine().then(startEditor, (error) => {
    statusLine.textContent = `The engine could not be started (${error}); a browser with WebAssembly is needed.`;
  });
}

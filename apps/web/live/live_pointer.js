// The mouse, pen and touch on the canvas, all as pointer events: a vertex dragged (a finger
// takes one within a wider reach), an edge
// clicked for a new vertex, a vertex clicked twice for its removal, the background dragged to
// pan, two fingers to pinch, the wheel to zoom, and the clicks of a polygon being drawn.
"use strict";

// Two presses on the same vertex within this time remove it (a double click, a double tap),
// when the first did not drag it.
const DOUBLE_PRESS_MS = 400;

function followPointer(app) {
  const canvas = app.view.canvas;
  const pointers = new Map();  // pointerId: the last [x, y] in CSS pixels of the canvas
  let gesture = null;          // {kind: "drag", ref, moved} | {kind: "pan"} | {kind: "pinch", ...}
  let lastPress = {time: 0, ref: null};

  const at = (event) => {
    const box = canvas.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top];
  };
  const sameVertex = (p, q) => p && q && p.operand === q.operand && p.part === q.part &&
                               p.ring === q.ring && p.vertex === q.vertex;

  function pinchOf() {
    const [p, q] = [...pointers.values()];
    return {kind: "pinch", distance: Math.hypot(q[0] - p[0], q[1] - p[1]) || 1,
            middle: [(p[0] + q[0]) / 2, (p[1] + q[1]) / 2]};
  }

  function endGesture() {
    if (gesture?.kind === "drag" && gesture.moved) app.committed();
    gesture = null;
    canvas.classList.remove("dragging");
  }

  function press(point, event) {
    if (app.drawing) {
      app.addDrawnPoint(app.view.toWorld(...point), point);
      return;
    }
    const reach = event.pointerType === "touch" ? TOUCH_REACH_FACTOR : 1;
    const vertex = app.view.vertexAt(app.pair.state, ...point, reach);
    if (vertex) {
      const twice = sameVertex(vertex, lastPress.ref) && event.timeStamp - lastPress.time < DOUBLE_PRESS_MS;
      lastPress = {time: event.timeStamp, ref: twice ? null : vertex};
      if (twice) {
        app.removeVertex(vertex);
        return;
      }
      app.select(vertex);
      // The vertex keeps its place against the pointer, so a finger does not hide it.
      const [px, py] = app.view.toWorld(...point);
      const [vx, vy] = app.pair.point(vertex);
      gesture = {kind: "drag", ref: vertex, moved: false, offset: [vx - px, vy - py]};
      canvas.classList.add("dragging");
      return;
    }
    const edge = app.view.edgeAt(app.pair.state, ...point, reach);
    if (edge) {
      const added = app.pair.insertAfter(edge.ref, edge.point);
      app.select(added);
      app.committed();
      gesture = {kind: "drag", ref: added, moved: false, offset: [0, 0]};
      lastPress = {time: event.timeStamp, ref: added};
      return;
    }
    gesture = {kind: "pan"};
  }

  canvas.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "mouse" && event.button !== 0) return;
    canvas.focus({preventScroll: true});
    canvas.setPointerCapture(event.pointerId);
    const point = at(event);
    pointers.set(event.pointerId, point);
    if (pointers.size === 2) {
      endGesture();
      gesture = pinchOf();
    } else if (pointers.size === 1) {
      press(point, event);
    }
    event.preventDefault();
  });

  canvas.addEventListener("pointermove", (event) => {
    if (!pointers.has(event.pointerId)) {
      app.hover(at(event));
      return;
    }
    const before = pointers.get(event.pointerId);
    const point = at(event);
    pointers.set(event.pointerId, point);
    if (gesture?.kind === "drag") {
      if (!gesture.moved) app.pair.startMove(gesture.ref);
      gesture.moved = true;
      lastPress = {time: 0, ref: null};
      const [x, y] = app.view.toWorld(...point);
      app.moveVertex(gesture.ref, [x + gesture.offset[0], y + gesture.offset[1]], event);
    } else if (gesture?.kind === "pan") {
      app.view.panBy(point[0] - before[0], point[1] - before[1]);
      app.redraw();
    } else if (gesture?.kind === "pinch" && pointers.size === 2) {
      const now = pinchOf();
      app.view.panBy(now.middle[0] - gesture.middle[0], now.middle[1] - gesture.middle[1]);
      app.view.zoomAt(now.middle[0], now.middle[1], now.distance / gesture.distance);
      gesture = now;
      app.redraw();
    }
  });

  const release = (event) => {
    if (!pointers.delete(event.pointerId)) return;
    // The finger left on the glass after a pinch pans on.
    if (gesture?.kind === "pinch") gesture = pointers.size === 1 ? {kind: "pan"} : null;
    else if (pointers.size === 0) endGesture();
  };
  canvas.addEventListener("pointerup", release);
  canvas.addEventListener("pointercancel", release);
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  canvas.addEventListener("wheel", (event) => {
    event.preventDefault();
    const point = at(event);
    const lines = event.deltaMode === 1 ? 16 : event.deltaMode === 2 ? 400 : 1;
    app.view.zoomAt(point[0], point[1], Math.exp(-event.deltaY * lines * 0.0015));
    app.redraw();
  }, {passive: false});
}

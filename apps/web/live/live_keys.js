// The keyboard: everything the pointer does, from the keys. Letters choose the operation and
// the tools anywhere but in a text field; on the canvas Page Down and Page Up choose a vertex,
// the arrows move it (or the view when none is chosen), Delete removes it, Insert adds one
// after it, + and - zoom, Enter ends a polygon being drawn and Escape leaves it.
"use strict";

const OPERATION_KEYS = {i: "intersection", u: "union", a: "a-b", b: "b-a", x: "xor"};
// How far the arrows move, in CSS pixels; with Shift ten times as far.
const ARROW_STEP = 1;

function followKeys(app) {
  const canvas = app.view.canvas;
  const typing = (target) => target.matches?.("input, textarea, select");

  function onCanvas(event) {
    const step = (event.shiftKey ? 10 : 1) * ARROW_STEP;
    const arrows = {ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, -step], ArrowDown: [0, step]};
    if (event.key in arrows) {
      const [dx, dy] = arrows[event.key];
      if (app.selected) app.nudgeSelected(dx / app.view.scale, -dy / app.view.scale);
      else {
        app.view.panBy(-dx * 10, -dy * 10);
        app.redraw();
      }
    } else if (event.key === "PageDown" || event.key === "PageUp") {
      app.selectNext(event.key === "PageDown" ? 1 : -1);
    } else if (event.key === "Delete" || event.key === "Backspace") {
      if (app.selected) app.removeVertex(app.selected);
    } else if (event.key === "Insert") {
      if (app.selected) app.insertAfterSelected();
    } else if (event.key === "+" || event.key === "=" || event.key === "-") {
      app.view.zoomAt(app.view.width / 2, app.view.height / 2, event.key === "-" ? 1 / 1.25 : 1.25);
      app.redraw();
    } else if (event.key === "Enter" && app.drawing) {
      app.finishDrawing();
    } else if (event.key === "Escape") {
      if (app.drawing) app.cancelDrawing();
      else app.select(null);
    } else {
      return false;
    }
    return true;
  }

  function anywhere(event) {
    const key = event.key;
    const command = event.ctrlKey || event.metaKey;
    if (command && !event.altKey && (key === "z" || key === "Z")) {
      if (event.shiftKey) app.pair.redo();
      else app.pair.undo();
    } else if (command && !event.altKey && key === "y") {
      app.pair.redo();
    } else if (command || event.altKey) {
      return false;
    } else if (key in OPERATION_KEYS) {
      app.pair.setOperation(OPERATION_KEYS[key]);
    } else if (key === "A" || key === "B") {
      app.startDrawing(key.toLowerCase());
    } else if (key === "s") {
      app.steps.toggle();
    } else if (key === "0") {
      app.fit();
    } else {
      return false;
    }
    return true;
  }

  document.addEventListener("keydown", (event) => {
    if (typing(event.target)) return;
    const handled = (event.target === canvas && onCanvas(event)) || anywhere(event);
    if (handled) event.preventDefault();
  });
}

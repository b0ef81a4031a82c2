// Phones and tablets: a notice at the top, keys below the screen that stand for the
// keyboard, a text field whose on-screen keyboard types names and numbers, and on the screen
// a tap as a click of the left button, a drag as a move and a long press as a right click.
"use strict";

const touchControls = (() => {
  const LONG_PRESS_MS = 500;
  // A touch that strays farther than this, in CSS pixels, is a drag: the cross-hair follows
  // it and nothing is clicked.
  const DRAG_DISTANCE = 10;
  const BUTTON_MAIN = 0;
  const BUTTON_SECONDARY = 2;

  const stage = document.getElementById("stage");
  const keys = document.getElementById("touch-keys");
  const typed = document.getElementById("typed");
  const screen = () => document.getElementById("screen");

  let program;
  let touch;  // the finger on the screen: {id, x, y, long, dragged, timer}
  // A button is given to the program only once it has read the move before it (it has
  // waited since), so that the click lands where the finger is, as a mouse's would.
  const buttons = [];
  let moveWait = -1;

  function show() {
    document.getElementById("touch-notice").hidden = false;
    keys.hidden = false;
  }

  function press(key) {
    if (program) callProgramWithText(program, "_webKeyPressed", key);
  }

  function moveTo(event) {
    const box = screen().getBoundingClientRect();
    program._webPointerAt(event.clientX - box.left, event.clientY - box.top);
    moveWait = program.voxtelaStatus.waits;
  }

  function deliverButtons() {
    while (buttons.length > 0 && program.voxtelaStatus.waits > moveWait) {
      const [button, down] = buttons.shift();
      program._webButton(button, down ? 1 : 0);
    }
  }

  function button(which, down) {
    buttons.push([which, down]);
    deliverButtons();
  }

  function endTouch(event, tapped) {
    if (!touch || event.pointerId !== touch.id) return;
    clearTimeout(touch.timer);
    if (touch.long) {
      button(BUTTON_SECONDARY, false);
    } else if (tapped && !touch.dragged) {
      button(BUTTON_MAIN, true);
      button(BUTTON_MAIN, false);
    }
    touch = undefined;
  }

  // Pointer events that are not a mouse's are a finger's or a pen's; cancelling them keeps
  // the browser from making mouse events of them too.
  stage.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "mouse" || event.target !== screen() || !program || touch) return;
    event.preventDefault();
    show();
    touch = {id: event.pointerId, x: event.clientX, y: event.clientY, long: false, dragged: false};
    moveTo(event);
    touch.timer = setTimeout(() => {
      touch.long = true;
      button(BUTTON_SECONDARY, true);
    }, LONG_PRESS_MS);
  });
  stage.addEventListener("pointermove", (event) => {
    if (!touch || event.pointerId !== touch.id) return;
    if (Math.hypot(event.clientX - touch.x, event.clientY - touch.y) > DRAG_DISTANCE && !touch.long) {
      touch.dragged = true;
      clearTimeout(touch.timer);
    }
    if (touch.dragged) moveTo(event);
  });
  stage.addEventListener("pointerup", (event) => endTouch(event, true));
  stage.addEventListener("pointercancel", (event) => endTouch(event, false));

  keys.addEventListener("click", (event) => {
    const key = event.target.closest("button[data-key]")?.dataset.key;
    if (!key) return;
    press(key);
    if (key === "Enter" || key === "Escape") forgetTyped();
  });

  // What the field held at the last input: a change types the difference, so that the
  // phone's own corrections reach the program as Backspace and the new letters.
  let typedBefore = [];
  function forgetTyped() {
    typed.value = "";
    typedBefore = [];
  }
  typed.addEventListener("input", () => {
    const now = [...typed.value];
    let same = 0;
    while (same < now.length && same < typedBefore.length && now[same] === typedBefore[same]) same++;
    for (let i = same; i < typedBefore.length; i++) press("Backspace");
    for (const character of now.slice(same)) press(character);
    typedBefore = now;
  });
  typed.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      press("Enter");
      forgetTyped();
    } else if (event.key === "Backspace" && typed.value === "") {
      press("Backspace");
    }
  });

  if (window.matchMedia("(any-pointer: coarse)").matches) show();

  return {
    follow(newProgram) {
      program = newProgram;
      touch = undefined;
      buttons.length = 0;
      moveWait = -1;
    },
    programWaits: deliverButtons,
  };
})();

// The page around the program: loading it, the notices of its start, end and failures,
// starting it again in place with every file kept, and the focus its keys come through.
// window.Module is the running program's Module object (the browser test reads it).
"use strict";

const notice = document.getElementById("notice");
const stage = document.getElementById("stage");
const screenCanvas = () => document.getElementById("screen");

// lines: paragraphs; action: {label, run} for the notice's button, if any.
function showNotice(lines, action) {
  const box = document.createElement("div");
  for (const line of lines) {
    const paragraph = document.createElement("p");
    paragraph.textContent = line;
    box.append(paragraph);
  }
  if (action) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = action.label;
    button.addEventListener("click", action.run);
    box.append(button);
  }
  notice.replaceChildren(box);
  notice.hidden = false;
  box.querySelector("button")?.focus();
}

function loadFailed(what, remedy) {
  showNotice([`VOXTELA could not be loaded: ${what}.`, remedy],
             {label: "Try again", run: () => location.reload()});
}

function startProgram(carried) {
  let started = false;
  const program = {
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onRuntimeInitialized: () => {
      started = true;
      programFiles.follow(program, carried);
      notice.hidden = true;
      screenCanvas().focus();
    },
    onProgramWaiting: (status) => {
      programFiles.programWaits(status);
      touchControls.programWaits(status);
    },
    onProgramEnded: () => {
      document.title = "VOXTELA";
      showNotice(["VOXTELA has ended.", "Start again keeps every file of the page."],
                 {label: "Start again", run: startAgain});
    },
    onAbort: (what) => {
      if (!started) {
        loadFailed(`the program did not start (${what})`,
                   "Reload the page to try again; a browser with WebAssembly enabled is needed.");
        return;
      }
      showNotice([`VOXTELA stopped on an error: ${what}`, "Start again keeps every file of the page."],
                 {label: "Start again", run: startAgain});
    },
  };
  window.Module = program;
  screenView.follow(program);
  touchControls.follow(program);
  createVoxtela(program).catch(() => {
    // onAbort has said what failed.
  });
}

// The program ended or stopped: a new one, with the files of the last and none of its state.
function startAgain() {
  const carried = programFiles.carry();
  window.Module.voxtelaDetach?.();
  notice.replaceChildren("Starting VOXTELA again…");
  startProgram(carried);
}

function loadProgram() {
  if (typeof WebAssembly !== "object") {
    loadFailed("this browser cannot run WebAssembly", "Open the page in a current browser, or turn WebAssembly on, and try again.");
    return;
  }
  const script = document.createElement("script");
  script.src = "voxtela.js";
  script.addEventListener("load", () => {
    if (typeof createVoxtela === "function") {
      startProgram([]);
    } else {
      loadFailed("voxtela.js holds no program", "Build the page again with make web, then try again.");
    }
  });
  script.addEventListener("error", () => {
    loadFailed(`voxtela.js, which holds the program, was not found beside this page or could not be read (${script.src})`,
               "Build the page with make web and open build-web/page/index.html, or serve that folder whole; then try again.");
  });
  document.body.append(script);
}

// The canvas takes the focus on a click, which its own handler keeps from doing so.
stage.addEventListener("pointerdown", (event) => {
  if (event.target === screenCanvas()) screenCanvas().focus({preventScroll: true});
});
stage.addEventListener("contextmenu", (event) => {
  if (event.target === screenCanvas()) event.preventDefault();
});
loadProgram();

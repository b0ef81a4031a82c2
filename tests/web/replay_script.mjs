// A replay script's lines as voxtela-replay itself reads them (voxtela-replay --check), as
// steps for the browser: the same lines and the same errors by line, each key as the
// browser's keyboard names it.
import {spawnSync} from "node:child_process";

export const SCREEN_WIDTH = 640;
export const SCREEN_HEIGHT = 350;

// The script's key names and the names the browser's keyboard gives those keys; a
// character stands for itself.
const BROWSER_KEYS = new Map([
  ["Enter", "Enter"], ["Esc", "Escape"], ["Backspace", "Backspace"], ["Tab", "Tab"],
  ["Space", " "], ["Up", "ArrowUp"], ["Down", "ArrowDown"], ["Left", "ArrowLeft"],
  ["Right", "ArrowRight"], ["Home", "Home"], ["End", "End"], ["PgUp", "PageUp"],
  ["PgDn", "PageDown"], ["Ins", "Insert"], ["Del", "Delete"],
  ...Array.from({length: 10}, (_, i) => [`F${i + 1}`, `F${i + 1}`]),
]);

function browserStep(line) {
  switch (line.action) {
    case "keys":
      return {line: line.line, action: "keys", keys: line.keys.map((key) => BROWSER_KEYS.get(key) ?? key)};
    case "button":
      return {line: line.line, action: line.down ? "down" : "up", button: line.button};
    default:  // move, shot and text as they are
      return line;
  }
}

// The script's steps, each with its line number; throws voxtela-replay's message
// ("... line N: ...") for a script it cannot read.
export function readScript(replay, scriptFile) {
  const run = spawnSync(replay, ["--check", scriptFile], {encoding: "utf8"});
  if (run.status !== 0) throw new Error(run.error?.message ?? run.stderr.trim());
  return JSON.parse(run.stdout).map(browserStep);
}

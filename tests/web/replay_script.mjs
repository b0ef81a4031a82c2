// The replay script language of voxtela-replay (see the README), read into actions for the
// browser: the same lines, the same key names, the same errors by line.

// The script's key names and the names the browser's keyboard gives those keys.
const KEY_NAMES = new Map([
  ["enter", "Enter"], ["esc", "Escape"], ["backspace", "Backspace"], ["tab", "Tab"],
  ["up", "ArrowUp"], ["down", "ArrowDown"], ["left", "ArrowLeft"], ["right", "ArrowRight"],
  ["home", "Home"], ["end", "End"], ["pgup", "PageUp"], ["pgdn", "PageDown"],
  ["ins", "Insert"], ["del", "Delete"],
  ...Array.from({length: 10}, (_, i) => [`f${i + 1}`, `F${i + 1}`]),
]);

export const SCREEN_WIDTH = 640;
export const SCREEN_HEIGHT = 350;

function keyAction(word) {
  if (word.length === 1 && word > " " && word < "\x7f") return word;
  return KEY_NAMES.get(word.toLowerCase());
}

function integerWord(word, greatest) {
  if (!/^[+-]?\d{1,6}$/.test(word ?? "")) return undefined;
  const value = Number(word);
  return value >= 0 && value <= greatest ? value : undefined;
}

function parseMouse(words) {
  const [verb, a, b, rest] = words;
  if (verb === "move") {
    const x = integerWord(a, SCREEN_WIDTH - 1);
    const y = integerWord(b, SCREEN_HEIGHT - 1);
    if (x === undefined || y === undefined || rest !== undefined) {
      throw new Error("mouse move needs X (0 to 639) and Y (0 to 349)");
    }
    return {action: "move", x, y};
  }
  if ((verb === "down" || verb === "up") && (a === "left" || a === "right") && b === undefined) {
    return {action: verb, button: a};
  }
  throw new Error("expected mouse move X Y, mouse down left|right or mouse up left|right");
}

function parseLine(text) {
  const words = text.split(/\s+/).filter((word) => word !== "");
  const [command, ...rest] = words;
  if (command === "key") {
    if (rest.length === 0) throw new Error("key needs at least one key name");
    const keys = rest.map((word) => {
      const key = keyAction(word);
      if (key === undefined) throw new Error(`unknown key '${word}'`);
      return key;
    });
    return {action: "keys", keys};
  }
  if (text === "type" || text.startsWith("type ")) {
    return {action: "keys", keys: [...text.slice(5)], typed: true};
  }
  if (command === "mouse") return parseMouse(rest);
  if (command === "shot" || command === "text") {
    if (rest.length !== 1) throw new Error(`${command} needs one file name`);
    return {action: command, file: rest[0]};
  }
  throw new Error(`unknown command '${command}'`);
}

// The script's actions, each with its line number; throws "line N: ..." for a bad line.
export function parseScript(text) {
  const actions = [];
  text.split("\n").forEach((raw, index) => {
    const line = raw.replace(/\r$/, "").replace(/^[ \t]+/, "");
    if (line === "" || line.startsWith("#")) return;
    try {
      actions.push({line: index + 1, ...parseLine(line)});
    } catch (error) {
      throw new Error(`line ${index + 1}: ${error.message}`);
    }
  });
  return actions;
}

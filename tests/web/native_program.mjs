// The native program beside the page: voxtela-replay on a script in a folder of its own,
// with the files a session starts from copied there, and voxtela-batch for the pictures.
import fs from "node:fs";
import path from "node:path";
import {spawnSync} from "node:child_process";
import {readPng} from "./png.mjs";

export const ENDED_BY_ITSELF = "voxtela-replay: the program ended with 1 input line of the script unused\n";

// Runs script (plus one "key Esc", which a program that ended by itself leaves unused) in
// folder, beside copies of inputs. {status, stderr, shot(name)}.
export function replayIn(replay, folder, script, inputs = []) {
  fs.mkdirSync(folder, {recursive: true});
  for (const file of inputs) fs.copyFileSync(file, path.join(folder, path.basename(file)));
  const scriptFile = path.resolve(folder, "session.replay");
  fs.writeFileSync(scriptFile, `${script}\nkey Esc\n`);
  const run = spawnSync(path.resolve(replay), [scriptFile], {cwd: folder, encoding: "utf8"});
  fs.rmSync(scriptFile);
  return {
    status: run.status,
    stderr: run.stderr,
    shot: (name) => readPng(fs.readFileSync(path.join(folder, name))),
  };
}

// voxtela-batch with args in folder: {status, stderr}.
export function batchIn(batch, folder, args) {
  const run = spawnSync(path.resolve(batch), args, {cwd: folder, encoding: "utf8"});
  return {status: run.status, stderr: run.stderr};
}

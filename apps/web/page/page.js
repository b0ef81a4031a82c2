// The page around the program: the screen's size, the files the user adds, the files the
// program writes offered as downloads, and the notices for start and end.
"use strict";

const PROGRAM_FOLDER = "/home/web_user";  // the program's current folder, with poly.dat
const NOT_FILES = new Set(["/dev", "/proc"]);

const screenCanvas = document.getElementById("screen");
const notice = document.getElementById("notice");
const picker = document.getElementById("picker");
const folderList = document.getElementById("folder");
const downloadList = document.getElementById("downloads");

// Files as last seen, by path: what the program writes replaces a file (a new inode) or
// rewrites it (a new time or size); either way it is offered again.
const seenFiles = new Map();
const downloadLinks = new Map();

// The largest 4:3 area that fits, centred, in whole CSS pixels: a pointer position then
// falls on the screen pixel it shows.
function fitScreen() {
  const stage = screenCanvas.parentElement;
  const width = Math.floor(Math.min(stage.clientWidth, (stage.clientHeight * 4) / 3));
  const height = Math.floor((width * 3) / 4);
  screenCanvas.style.width = `${width}px`;
  screenCanvas.style.height = `${height}px`;
  screenCanvas.style.left = `${Math.floor((stage.clientWidth - width) / 2)}px`;
  screenCanvas.style.top = `${Math.floor((stage.clientHeight - height) / 2)}px`;
}

function showNotice(text, withRestart) {
  const message = document.createElement("p");
  message.textContent = text;
  const box = document.createElement("div");
  box.append(message);
  if (withRestart) {
    const restart = document.createElement("button");
    restart.textContent = "Start again";
    restart.addEventListener("click", () => location.reload());
    box.append(restart);
  }
  notice.replaceChildren(box);
  notice.hidden = false;
}

function* regularFiles(folder) {
  const FS = Module.FS;
  for (const name of FS.readdir(folder)) {
    const path = folder === "/" ? `/${name}` : `${folder}/${name}`;
    if (name === "." || name === ".." || NOT_FILES.has(path)) continue;
    const stat = FS.stat(path);
    if (FS.isDir(stat.mode)) {
      yield* regularFiles(path);
    } else if (FS.isFile(stat.mode)) {
      yield [path, `${stat.ino} ${stat.mtime.getTime()} ${stat.size}`];
    }
  }
}

function baseName(path) {
  return path.slice(path.lastIndexOf("/") + 1);
}

function listFolder() {
  folderList.replaceChildren();
  for (const name of Module.FS.readdir(PROGRAM_FOLDER).sort()) {
    if (name.startsWith(".")) continue;
    const item = document.createElement("li");
    const code = document.createElement("code");
    code.textContent = name;
    item.append(code);
    folderList.append(item);
  }
}

function offerDownload(path) {
  const bytes = Module.FS.readFile(path);
  const old = downloadLinks.get(path);
  if (old) {
    URL.revokeObjectURL(old.href);
    old.parentElement.remove();
  }
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], {type: "application/octet-stream"}));
  link.download = baseName(path);
  link.textContent = baseName(path);
  const item = document.createElement("li");
  item.append(link, ` (${bytes.length} bytes, ${new Date().toLocaleTimeString()})`);
  downloadList.prepend(item);
  downloadLinks.set(path, link);
  document.getElementById("no-downloads").hidden = true;
}

// The program writes only in answer to input, and is done by the time it next waits.
function offerWrittenFiles() {
  let changed = false;
  for (const [path, signature] of regularFiles("/")) {
    if (seenFiles.get(path) === signature) continue;
    seenFiles.set(path, signature);
    offerDownload(path);
    changed = true;
  }
  if (changed) listFolder();
}

function rememberFiles() {
  for (const [path, signature] of regularFiles("/")) seenFiles.set(path, signature);
  listFolder();
}

// A picked file goes into the program's folder under its own name.
async function addPickedFiles() {
  for (const file of picker.files) {
    const name = file.name.replaceAll("/", "_");
    if (name === "" || name === "." || name === "..") continue;
    const path = `${PROGRAM_FOLDER}/${name}`;
    Module.FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
  }
  picker.value = "";
  rememberFiles();
  screenCanvas.focus();
}

var Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onRuntimeInitialized: () => {
    notice.hidden = true;
    rememberFiles();
    picker.addEventListener("change", addPickedFiles);
    screenCanvas.focus();
  },
  onProgramWaiting: (status) => {
    if (status.waits === status.lastInputWait + 1) offerWrittenFiles();
  },
  onProgramEnded: () => {
    showNotice("VOXTELA has ended.\nReload the page to start it again.", true);
  },
  onAbort: (what) => {
    showNotice(`VOXTELA stopped on an error: ${what}\nReload the page to start it again.`, true);
  },
};

screenCanvas.addEventListener("contextmenu", (event) => event.preventDefault());
new ResizeObserver(fitScreen).observe(screenCanvas.parentElement);
fitScreen();

// The program's files in the page: its folder with poly.dat and the files the user adds
// (picked or dropped on the page), the files it writes offered as downloads, the result's
// picture as SVG, and what carries them over when the program starts again.
"use strict";

const programFiles = (() => {
  const PROGRAM_FOLDER = "/home/web_user";  // the program's current folder, with poly.dat
  const NOT_FILES = new Set(["/dev", "/proc"]);
  const NAME_LIMIT = 58;  // characters of the program's prompt for a file name
  const RESULT_PICTURE = "/tmp/voxtela-result.svg";

  const picker = document.getElementById("picker");
  const folderList = document.getElementById("folder");
  const downloadList = document.getElementById("downloads");
  const filesSaid = document.getElementById("files-said");
  const resultSaid = document.getElementById("result-said");
  const existingDialog = document.getElementById("existing-file");

  let program;
  // Files as last seen, by path: what the program writes replaces a file (a new inode) or
  // rewrites it (a new time or size); either way it is offered again.
  const seenFiles = new Map();
  const downloadLinks = new Map();
  // Written and not downloaded since: closing the page would lose them.
  const notDownloaded = new Set();

  function* regularFiles(folder) {
    const FS = program.FS;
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

  function exists(path) {
    return program.FS.analyzePath(path).exists;
  }

  function listFolder() {
    folderList.replaceChildren();
    for (const name of program.FS.readdir(PROGRAM_FOLDER).sort()) {
      if (name.startsWith(".")) continue;
      const item = document.createElement("li");
      const code = document.createElement("code");
      code.textContent = name;
      item.append(code);
      folderList.append(item);
    }
  }

  function saveAs(name, bytes, type) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type}));
    link.download = name;
    link.textContent = name;
    return link;
  }

  function offerDownload(path) {
    const bytes = program.FS.readFile(path);
    const old = downloadLinks.get(path);
    if (old) {
      URL.revokeObjectURL(old.href);
      old.parentElement.remove();
    }
    const link = saveAs(baseName(path), bytes, "application/octet-stream");
    link.addEventListener("click", () => notDownloaded.delete(path));
    const item = document.createElement("li");
    item.append(link, ` (${bytes.length} bytes, ${new Date().toLocaleTimeString()})`);
    downloadList.prepend(item);
    downloadLinks.set(path, link);
    notDownloaded.add(path);
    document.getElementById("no-downloads").hidden = true;
  }

  function rememberFiles() {
    seenFiles.clear();
    for (const [path, signature] of regularFiles("/")) seenFiles.set(path, signature);
    listFolder();
  }

  // The name the program's prompt can type for a file's own name: printable ASCII within
  // the field's length. Accents leave their letters; other characters become "_".
  function typeableName(name) {
    let typed = name.normalize("NFD").replace(/[\u0300-\u036f]/g, "")
      .replace(/[^\x20-\x7e]|\//g, "_");
    if (typed.length > NAME_LIMIT) {
      const dot = typed.lastIndexOf(".");
      const extension = dot > 0 && typed.length - dot <= 8 ? typed.slice(dot) : "";
      typed = typed.slice(0, NAME_LIMIT - extension.length) + extension;
    }
    return typed.trim() === "" || typed === "." || typed === ".." ? "added.dat" : typed;
  }

  // "poly-2.dat" beside poly.dat: the first such name that is free and typeable.
  function freeName(name) {
    const dot = name.lastIndexOf(".");
    const stem = dot > 0 ? name.slice(0, dot) : name;
    const extension = dot > 0 ? name.slice(dot) : "";
    for (let n = 2; ; n++) {
      const suffix = `-${n}${extension}`;
      const candidate = stem.slice(0, NAME_LIMIT - suffix.length) + suffix;
      if (!exists(`${PROGRAM_FOLDER}/${candidate}`)) return candidate;
    }
  }

  function sameBytes(a, b) {
    return a.length === b.length && a.every((byte, i) => byte === b[i]);
  }

  // "replace", "keep" (under the other name) or "skip", as the user answers.
  function askAboutExisting(name, other) {
    document.getElementById("existing-said").textContent =
      `The program's folder already has a different ${name}.`;
    document.getElementById("keep-both").textContent = `Keep both: add yours as ${other}`;
    existingDialog.returnValue = "";
    existingDialog.showModal();
    return new Promise((resolve) => {
      existingDialog.addEventListener("close", () => resolve(existingDialog.returnValue || "skip"),
                                      {once: true});
    });
  }

  // A file goes into the program's folder under a name the program can type; a file of
  // that name already there is replaced only when the user says so.
  async function addFile(file, said) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    let name = typeableName(file.name);
    if (name !== file.name) said.push(`${file.name} is added as ${name}, a name the program can type.`);
    const path = `${PROGRAM_FOLDER}/${name}`;
    if (exists(path)) {
      if (sameBytes(program.FS.readFile(path), bytes)) {
        said.push(`${name} is already in the folder.`);
        return;
      }
      const other = freeName(name);
      const answer = await askAboutExisting(name, other);
      if (answer === "skip") {
        said.push(`${file.name} was not added.`);
        return;
      }
      if (answer === "keep") {
        name = other;
        said.push(`${file.name} is added as ${name}.`);
      }
    }
    program.FS.writeFile(`${PROGRAM_FOLDER}/${name}`, bytes);
  }

  async function addFiles(files) {
    const said = [];
    for (const file of files) await addFile(file, said);
    filesSaid.textContent = said.join(" ");
    rememberFiles();
    document.getElementById("screen").focus();
  }

  function downloadResultPicture() {
    if (!program) return;
    const written = callProgramWithText(program, "_webWriteResultPicture", RESULT_PICTURE);
    if (written !== 1) {
      resultSaid.textContent = written === 0
        ? "There is no result yet: enter or load a pair, then run an operation (i, u, a or b)."
        : "The picture could not be written.";
      return;
    }
    const bytes = program.FS.readFile(RESULT_PICTURE);
    program.FS.unlink(RESULT_PICTURE);
    const link = saveAs("voxtela-result.svg", bytes, "image/svg+xml");
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    resultSaid.textContent = "";
  }

  function holdsFiles(event) {
    return event.dataTransfer && [...event.dataTransfer.types].includes("Files");
  }

  document.getElementById("add-files").addEventListener("click", () => picker.click());
  picker.addEventListener("change", async () => {
    const files = [...picker.files];
    picker.value = "";
    await addFiles(files);
  });
  document.getElementById("result-svg").addEventListener("click", downloadResultPicture);
  document.addEventListener("dragover", (event) => {
    if (!holdsFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = "copy";
  });
  document.addEventListener("drop", (event) => {
    if (!holdsFiles(event)) return;
    event.preventDefault();
    if (program) addFiles([...event.dataTransfer.files]);
  });
  window.addEventListener("beforeunload", (event) => {
    if (notDownloaded.size === 0) return;
    event.preventDefault();
    event.returnValue = "";
  });

  return {
    // The files of the program that ran before, as carry() took them, into the new one.
    follow(newProgram, carried = []) {
      program = newProgram;
      for (const {path, bytes} of carried) {
        program.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")) || "/");
        program.FS.writeFile(path, bytes);
      }
      rememberFiles();
    },
    carry() {
      return program ? [...regularFiles("/")].map(([path]) => ({path, bytes: program.FS.readFile(path)})) : [];
    },
    // The program writes only in answer to input, and is done by the time it next waits.
    programWaits(status) {
      if (status.waits !== status.lastInputWait + 1) return;
      let changed = false;
      for (const [path, signature] of regularFiles("/")) {
        if (seenFiles.get(path) === signature) continue;
        seenFiles.set(path, signature);
        offerDownload(path);
        changed = true;
      }
      if (changed) listFolder();
    },
  };
})();

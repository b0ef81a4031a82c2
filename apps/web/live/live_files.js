// Texts in and out: a paste, a dropped or opened file, or the text box, read as GeoJSON, WKT or
// a pair file (two polygons are the pair, one replaces the polygon last edited); the pair and
// the result exported as GeoJSON, WKT, a pair file or SVG, each a download.
"use strict";

function followFiles(app) {
  const said = document.getElementById("export-said");

  // {pair} or {one}, or throws with the reason.
  function readText(text) {
    if (/^\s*[{[]/.test(text)) return liveFormats.readGeoJson(text, app.engine.polygonsOf);
    const read = app.calls.readText(text);
    if (read.problem) throw new Error(read.problem);
    return read;
  }

  function take(text, source) {
    let read;
    try {
      read = readText(text);
    } catch (error) {
      app.say(`${source} could not be used: ${error.message}`);
      return;
    }
    if (read.pair) app.pair.replacePair(read.pair);
    else app.pair.replace(app.pair.lastOperand, read.one);
    app.fit();
    app.say(read.pair ? `${source}: the pair` : `${source}: polygon ${app.pair.lastOperand.toUpperCase()}`);
  }

  document.addEventListener("paste", (event) => {
    if (event.target.matches?.("input, textarea")) return;
    const text = event.clipboardData?.getData("text/plain");
    if (!text) return;
    event.preventDefault();
    take(text, "The pasted text");
  });

  const readFile = (file) => file.text().then((text) => take(text, file.name));
  document.addEventListener("dragover", (event) => event.preventDefault());
  document.addEventListener("drop", (event) => {
    event.preventDefault();
    const file = event.dataTransfer?.files?.[0];
    if (file) readFile(file);
    else if (event.dataTransfer?.getData("text/plain")) take(event.dataTransfer.getData("text/plain"), "The dropped text");
  });
  const picker = document.getElementById("picker");
  document.getElementById("open-file").addEventListener("click", () => picker.click());
  picker.addEventListener("change", () => {
    if (picker.files[0]) readFile(picker.files[0]);
    picker.value = "";
  });
  document.getElementById("paste-use").addEventListener("click", () => {
    take(document.getElementById("paste-text").value, "The text");
  });

  function download(name, type, text) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], {type}));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    said.textContent = `Downloaded ${name}.`;
  }

  function exportPair(format) {
    const {a, b} = app.pair.state;
    if (format === "geojson") return download("pair.geojson", "application/geo+json", liveFormats.pairGeoJson({a, b}));
    if (format === "wkt") return download("pair.wkt", "text/plain", app.calls.wktOf([a, b]));
    const file = liveFormats.pairFile({a, b});
    if (file.problem) {
      said.textContent = `No pair file: ${file.problem}. Export GeoJSON or WKT instead.`;
      return;
    }
    download("pair.dat", "text/plain", file.text);
  }

  function exportResult(format) {
    const {operation} = app.pair.state;
    if (!app.answer || app.answer.kind === "refused" || app.answer.kind === "failed") {
      said.textContent = "There is no result to export: the pair is not computed.";
      return;
    }
    const {polygons} = app.answer;
    const name = `${operation}`;
    if (format === "geojson") download(`${name}.geojson`, "application/geo+json", liveFormats.resultGeoJson(operation, polygons));
    else if (format === "wkt") download(`${name}.wkt`, "text/plain", app.calls.wktOf([polygons]));
    else download(`${name}.svg`, "image/svg+xml", liveFormats.svgPicture(app.pair.state, operation, polygons));
  }

  for (const button of document.querySelectorAll("[data-export]")) {
    button.addEventListener("click", () => {
      if (button.dataset.export === "pair") exportPair(button.dataset.format);
      else exportResult(button.dataset.format);
    });
  }
}

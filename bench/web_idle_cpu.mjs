// How much of one core headless Chromium uses while the program's page waits: beside an
// empty page, in the menu (blocked on a key) and in the screen entry (polling keyboard and
// mouse). REPEATS rounds, each measuring the three in turn for SECONDS seconds; prints the
// median and the range of each, for the whole browser and for the page's own process.
//   node bench/web_idle_cpu.mjs build-web/page [REPEATS] [SECONDS]
// (make test installs the browser driver this uses, in tests/web/node_modules.)
import path from "node:path";
import {pathToFileURL} from "node:url";
import {measureCpu, ProgramPage, startBrowser, stopBrowser} from "../tests/web/browser.mjs";

const [pageDir, repeats = "5", seconds = "10"] = process.argv.slice(2);
if (!pageDir) {
  console.error("usage: node bench/web_idle_cpu.mjs PAGE_DIR [REPEATS] [SECONDS]");
  process.exit(2);
}
const pageUrl = pathToFileURL(path.resolve(pageDir, "index.html")).href;
const START_SECONDS = 5;

const chromium = await startBrowser();
const {browser} = chromium;
const places = {
  "empty page": async () => {
    const page = await browser.newPage();
    await page.goto("about:blank");
    return () => page.close();
  },
  "menu": async () => {
    const program = await ProgramPage.open(browser, pageUrl);
    return () => program.close();
  },
  "screen entry": async () => {
    const program = await ProgramPage.open(browser, pageUrl);
    await program.perform({action: "keys", keys: ["s"]});
    return () => program.close();
  },
};
const figures = Object.fromEntries(Object.keys(places).map((name) => [name, []]));
for (let round = 0; round < Number(repeats); round++) {
  for (const [name, open] of Object.entries(places)) {
    const close = await open();
    await measureCpu(browser, START_SECONDS);
    figures[name].push(await measureCpu(browser, Number(seconds)));
    await close();
  }
}
await stopBrowser(chromium);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const summary = (values) =>
  `${median(values).toFixed(2)} % (${Math.min(...values).toFixed(2)} to ${Math.max(...values).toFixed(2)})`;
console.log(`% of one core over ${seconds} s, median (range) of ${repeats} interleaved rounds`);
for (const [name, samples] of Object.entries(figures)) {
  console.log(`${name.padEnd(14)} browser ${summary(samples.map((s) => s.browser))}, ` +
              `page ${summary(samples.map((s) => s.renderer))}`);
}

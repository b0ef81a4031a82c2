// The live editor's pointer-move to repaint in headless Chromium: a vertex of A dragged over
// a pair of wavy outlines of 100 vertices each, and of 10,000, each move timed by the page
// from its handler's start to the end of its repaint (the result computed again and the
// canvas drawn), and from the event's time stamp, which adds the browser's wait for its next
// frame before it hands a move over. ROUNDS rounds alternate the two sizes, each dragging
// MOVES moves; prints the median of the rounds' medians and their range, and the engine's
// computation alone.
//   node bench/live_repaint.mjs build-web/page [ROUNDS] [MOVES]
// (make test installs the browser driver this uses, in tests/web/node_modules.)
import path from "node:path";
import {pathToFileURL} from "node:url";
import {startBrowser, stopBrowser} from "../tests/web/browser.mjs";
import {LivePage, liveUrl} from "../tests/web/live_page.mjs";
import {wavyPair} from "../tests/web/module/test_pairs.mjs";

const [pageDir, rounds = "7", moves = "60"] = process.argv.slice(2);
if (!pageDir) {
  console.error("usage: node bench/live_repaint.mjs PAGE_DIR [ROUNDS] [MOVES]");
  process.exit(2);
}
const pageUrl = pathToFileURL(path.resolve(pageDir, "index.html")).href;
const open = (rings) => rings.map((polygon) => polygon.map((ring) => ring.slice(0, -1)));
const median = (values) => [...values].sort((p, q) => p - q)[Math.floor(values.length / 2)];

const chromium = await startBrowser();
const pages = {};
try {
  for (const n of [100, 10000]) {
    const pair = wavyPair(n, 1);
    pages[n] = await LivePage.open(chromium.browser, liveUrl(pageUrl, {operation: "intersection", a: open(pair.a), b: open(pair.b)}));
  }
  const figures = {100: {work: [], sinceEvent: [], computing: []}, 10000: {work: [], sinceEvent: [], computing: []}};
  for (let round = 0; round < Number(rounds); round++) {
    for (const n of round % 2 === 0 ? [100, 10000] : [10000, 100]) {
      const live = pages[n];
      await live.page.bringToFront();
      const from = (await live.state()).a[0][0][0];
      await live.page.evaluate(() => {
        window.liveApp.moveTimes.length = 0;
      });
      const [x, y] = await live.place(from);
      await live.page.mouse.move(x, y);
      await live.page.mouse.down();
      for (let i = 1; i <= Number(moves); i++) await live.page.mouse.move(x + i, y + (i % 7));
      await live.page.mouse.up();
      const times = await live.page.evaluate(() => [...window.liveApp.moveTimes]);
      figures[n].work.push(median(times.map((t) => t.work)));
      figures[n].sinceEvent.push(median(times.map((t) => t.sinceEvent)));
      figures[n].computing.push((await live.answer()).milliseconds);
      await live.page.keyboard.down("Control");
      await live.page.keyboard.press("z");
      await live.page.keyboard.up("Control");
    }
  }
  console.log(`Pointer move to repaint, ${rounds} rounds of ${moves} moves (median of the rounds' medians [range]):`);
  const figure = (values) => `${median(values).toFixed(2)} ms [${Math.min(...values).toFixed(2)}–${Math.max(...values).toFixed(2)}]`;
  for (const n of [100, 10000]) {
    const f = figures[n];
    console.log(`  ${n} vertices a polygon: the page's work ${figure(f.work)}, of it the engine's computation ` +
                `${figure(f.computing)}; since the event ${figure(f.sinceEvent)}`);
  }
} finally {
  for (const live of Object.values(pages)) await live.close();
  await stopBrowser(chromium);
}

// The live editor (live.html) in the browser, driven as a visitor drives it: its pair read
// back from the editor, world points placed on the page, the canvas's pixels counted by
// colour, texts pasted, downloads caught.
import fs from "node:fs";
import path from "node:path";
import {openPage} from "./browser.mjs";

const WAIT_MS = 10000;

// The address of live.html beside the program's page, with a state in its fragment.
export function liveUrl(pageUrl, state) {
  const url = pageUrl.replace(/index\.html$/, "live.html");
  return state ? `${url}#${encodeURIComponent(JSON.stringify(state))}` : url;
}

export class LivePage {
  constructor(opened) {
    Object.assign(this, opened);
  }

  static async open(browser, url, viewport) {
    const live = new LivePage(await openPage(browser, viewport));
    await live.page.goto(url);
    await live.page.waitForFunction(() => window.liveApp, {timeout: WAIT_MS});
    return live;
  }

  // {operation, a, b} as the editor holds it.
  state() {
    return this.page.evaluate(() => JSON.parse(JSON.stringify(window.liveApp.pair.state)));
  }

  answer() {
    return this.page.evaluate(() => JSON.parse(JSON.stringify(window.liveApp.answer)));
  }

  // The page's point (CSS pixels) of a world point, and the view's scale.
  async place(point) {
    return this.page.evaluate(([x, y]) => {
      const view = window.liveApp.view;
      const box = view.canvas.getBoundingClientRect();
      const [sx, sy] = view.toScreen([x, y]);
      return [box.left + sx, box.top + sy];
    }, point);
  }

  scale() {
    return this.page.evaluate(() => window.liveApp.view.scale * (window.devicePixelRatio || 1));
  }

  async drag(from, to) {
    const [x1, y1] = await this.place(from);
    const [x2, y2] = await this.place(to);
    await this.page.mouse.move(x1, y1);
    await this.page.mouse.down();
    await this.page.mouse.move(x2, y2, {steps: 8});
    await this.page.mouse.up();
  }

  // The canvas's device pixels counted as the result's yellow and the fault's red.
  colours() {
    return this.page.evaluate(() => {
      const canvas = window.liveApp.view.canvas;
      const {data} = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
      let yellow = 0;
      let red = 0;
      for (let i = 0; i < data.length; i += 4) {
        const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
        if (r > 200 && g > 200 && b < 140) yellow++;
        if (r > 220 && g < 60 && b < 60) red++;
      }
      return {yellow, red};
    });
  }

  text(selector) {
    return this.page.$eval(selector, (element) => (element.hidden ? "" : element.textContent));
  }

  paste(text) {
    return this.page.evaluate((pasted) => {
      const data = new DataTransfer();
      data.setData("text/plain", pasted);
      document.dispatchEvent(new ClipboardEvent("paste", {clipboardData: data, bubbles: true}));
    }, text);
  }

  // Clicks the export button and gives the file it downloads.
  async exported(what, format) {
    for (const name of fs.readdirSync(this.downloads)) fs.rmSync(path.join(this.downloads, name));
    await this.page.click(`[data-export="${what}"][data-format="${format}"]`);
    for (let waited = 0; waited < WAIT_MS; waited += 50) {
      const names = fs.readdirSync(this.downloads).filter((name) => !name.endsWith(".crdownload"));
      if (names.length > 0) return {name: names[0], text: fs.readFileSync(path.join(this.downloads, names[0]), "utf8")};
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return null;
  }

  async close() {
    await this.page.close();
    fs.rmSync(this.downloads, {recursive: true, force: true});
  }
}

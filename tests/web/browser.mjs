// Debian's Chromium, headless, through puppeteer-core: started as this machine needs it,
// and the program's page in it, driven as a user would drive it.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {execFileSync} from "node:child_process";
import puppeteer from "puppeteer-core";
import {SCREEN_HEIGHT, SCREEN_WIDTH} from "./replay_script.mjs";

const SETTLE_TIMEOUT_MS = 30000;
// Large enough that every screen pixel is at least one CSS pixel wide and high.
const VIEWPORT = {width: 1280, height: 800};

// CHROMIUM names the browser; otherwise the first chromium on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], {encoding: "utf8"}).trim();
    } catch {
      // not this name
    }
  }
  throw new Error("no chromium on PATH: install Debian's chromium or set CHROMIUM");
}

export async function startBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "voxtela-chromium-"));
  const args = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless: true, args, defaultViewport: VIEWPORT,
  });
  return {browser, profile};
}

export async function stopBrowser({browser, profile}) {
  await browser.close();
  fs.rmSync(profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// A new page that keeps what it reported on its console in errors and downloads into a
// folder of its own: {page, cdp, downloads, errors}. viewport: puppeteer's, when not the default.
export async function openPage(browser, viewport) {
  const page = await browser.newPage();
  if (viewport) await page.setViewport(viewport);
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "voxtela-downloads-"));
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: downloads});
  return {page, cdp, downloads, errors};
}

// One page of the program, with what it reported on its console.
export class ProgramPage {
  constructor(opened) {
    Object.assign(this, opened);
  }

  static async open(browser, pageUrl, viewport) {
    const program = new ProgramPage(await openPage(browser, viewport));
    const started = Date.now();
    await program.page.goto(pageUrl);
    await program.settle();
    program.startMs = Date.now() - started;
    return program;
  }

  status() {
    return this.page.evaluate(() => ({...window.Module?.voxtelaStatus}));
  }

  ended() {
    return this.page.evaluate(() => /has ended/.test(document.getElementById("notice").textContent));
  }

  // Until the program waits with every input taken and the canvas up to date, or it ended.
  async settle() {
    await this.page.waitForFunction(
      () => {
        const status = window.Module?.voxtelaStatus;
        return (status?.settled && status.waits > status.lastInputWait) ||
               /has ended/.test(document.getElementById("notice").textContent);
      },
      {polling: 2, timeout: SETTLE_TIMEOUT_MS});
  }

  async pick(files) {
    const picker = await this.page.$("#picker");
    await picker.uploadFile(...files);
    await this.page.waitForFunction(
      (names) => names.every((name) => [...document.querySelectorAll("#folder code")]
                                          .some((code) => code.textContent === name)),
      {timeout: SETTLE_TIMEOUT_MS}, files.map((file) => path.basename(file)));
  }

  async press(key) {
    if (key.length === 1 && key > "\x7e") {
      // A character beyond the US layout arrives as the key of some other layout.
      for (const type of ["keyDown", "keyUp"]) {
        await this.cdp.send("Input.dispatchKeyEvent", {type, key, text: key});
      }
    } else {
      await this.page.keyboard.press(key);
    }
  }

  // The first whole CSS pixel inside screen pixel (x, y) of the canvas as shown (the page
  // puts the canvas on whole CSS pixels, each screen pixel at least one wide and high).
  async canvasPoint(x, y) {
    const box = await this.page.$eval("#screen", (canvas) => {
      const rect = canvas.getBoundingClientRect();
      return {left: rect.left, top: rect.top, width: rect.width, height: rect.height};
    });
    const firstInside = (pixel, size, count) => Math.floor((pixel * size + count - 1) / count);
    return {
      x: box.left + firstInside(x, box.width, SCREEN_WIDTH),
      y: box.top + firstInside(y, box.height, SCREEN_HEIGHT),
    };
  }

  async perform(step) {
    switch (step.action) {
      case "keys":
        for (const key of step.keys) await this.press(key);
        break;
      case "move": {
        const point = await this.canvasPoint(step.x, step.y);
        await this.page.mouse.move(point.x, point.y);
        break;
      }
      case "down":
        await this.page.mouse.down({button: step.button});
        break;
      case "up":
        await this.page.mouse.up({button: step.button});
        break;
      default:
        throw new Error(`line ${step.line}: '${step.action}' is not an input`);
    }
    await this.settle();
  }

  // The picture the program presented last, 640 x 350, as RGBA bytes.
  async shot() {
    return this.canvasPixels("picture");
  }

  // The canvas of the page as it shows the picture, in device pixels.
  async shownScreen() {
    return this.canvasPixels("shown");
  }

  // which: "picture" or "shown".
  async canvasPixels(which) {
    const {width, height, base64} = await this.page.evaluate((picture) => {
      const canvas = picture ? window.Module.voxtelaPicture : document.getElementById("screen");
      const {data} = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
      let binary = "";
      for (let i = 0; i < data.length; i += 0x8000) {
        binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
      }
      return {width: canvas.width, height: canvas.height, base64: btoa(binary)};
    }, which === "picture");
    return {width, height, rgba: Buffer.from(base64, "base64")};
  }

  // Clicks every download link the page offers; returns {name: bytes}.
  async downloadAll() {
    const names = await this.page.$$eval("#downloads a", (links) => links.map((a) => a.download));
    for (const name of names) {
      await this.page.$$eval("#downloads a", (links, wanted) => {
        links.find((a) => a.download === wanted).click();
      }, name);
    }
    const files = {};
    for (const name of names) {
      const file = path.join(this.downloads, name);
      for (let waited = 0; !fs.existsSync(file) && waited < SETTLE_TIMEOUT_MS; waited += 20) {
        await sleep(20);
      }
      files[name] = fs.existsSync(file) ? fs.readFileSync(file) : undefined;
    }
    return files;
  }

  async close() {
    await this.page.close();
    fs.rmSync(this.downloads, {recursive: true, force: true});
  }
}

// How much processor time the browser's processes took over seconds, as a share of one
// core: {browser, renderer} where renderer is the busiest renderer process (the page).
export async function measureCpu(browser, seconds) {
  const ticksPerSecond = Number(execFileSync("getconf", ["CLK_TCK"], {encoding: "utf8"}));
  const root = browser.process().pid;
  const sample = () => {
    const parents = new Map();
    const times = new Map();
    const renderers = new Set();
    for (const entry of fs.readdirSync("/proc")) {
      if (!/^\d+$/.test(entry)) continue;
      try {
        const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
        const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
        parents.set(Number(entry), Number(fields[1]));
        times.set(Number(entry), Number(fields[11]) + Number(fields[12]));
        if (fs.readFileSync(`/proc/${entry}/cmdline`, "utf8").includes("--type=renderer")) {
          renderers.add(Number(entry));
        }
      } catch {
        // the process ended meanwhile
      }
    }
    const inTree = (pid) => {
      for (let p = pid; p > 1; p = parents.get(p)) if (p === root) return true;
      return false;
    };
    const tree = [...times.keys()].filter(inTree);
    return {tree: new Map(tree.map((pid) => [pid, times.get(pid)])), renderers};
  };
  const before = sample();
  await sleep(seconds * 1000);
  const after = sample();
  let total = 0;
  let renderer = 0;
  for (const [pid, ticks] of after.tree) {
    const used = ticks - (before.tree.get(pid) ?? 0);
    total += used;
    if (after.renderers.has(pid)) renderer = Math.max(renderer, used);
  }
  const share = (ticks) => (100 * ticks) / (ticksPerSecond * seconds);
  return {browser: share(total), renderer: share(renderer)};
}

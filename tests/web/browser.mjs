// What the browser tests and measurements share: build/web served on 127.0.0.1,
// headless Chromium, the game's probe, pointer events on the canvas and a look at the
// canvas's pixels.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const types = {
  ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png",
};
export const result = { failures: 0 };

export function log(line) {
  console.log("web: " + line);
}
export function fail(line) {
  result.failures++;
  console.log("web: FAIL " + line);
}
export function check(ok, line) {
  if (ok) log("ok " + line);
  else fail(line);
  return ok;
}

export function findChromium() {
  if (process.env.BIMLOW_CHROMIUM) return process.env.BIMLOW_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (apt-get install chromium, or set BIMLOW_CHROMIUM)");
}

// build/web on 127.0.0.1, on a free port.
export function serve(root) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.join(root, name === "/" ? "index.html" : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Content-Length": fs.statSync(file).size,
      "Cache-Control": "no-store",
    });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function probe(page, question) {
  return page.evaluate((q) => {
    if (typeof Module !== "object" || !Module.calledRun) return { none: "the game has not started" };
    return JSON.parse(Module.ccall("bimlow_probe", "string", ["string"], [q]));
  }, question);
}

// Waits until the probe's answer passes `test`; fails with the last answer.
export async function waitFor(page, question, test, seconds, what) {
  let last;
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(50)) {
    last = await probe(page, question).catch((e) => ({ none: String(e) }));
    if (test(last)) return check(true, what), last;
  }
  check(false, `${what} (${question}: ${JSON.stringify(last)} after ${seconds} s)`);
  return last;
}

// The page point of a stage point: the stage (800 x 480) is letterboxed in the canvas.
export async function pagePoint(page, stageX, stageY) {
  return page.evaluate((x, y) => {
    const r = Module.canvas.getBoundingClientRect();
    const scale = Math.min(r.width / 800, r.height / 480);
    return [r.left + (r.width - 800 * scale) / 2 + x * scale, r.top + (r.height - 480 * scale) / 2 + y * scale];
  }, stageX, stageY);
}

// Where a node is pressed, once it has stopped moving (as a player would wait for it),
// at most 2 s.
export async function pointOf(page, nodePath) {
  let at = null;
  for (const end = Date.now() + 2000; ; await sleep(100)) {
    const now = await probe(page, "point " + nodePath);
    if (!Array.isArray(now)) throw new Error(`${nodePath}: ${JSON.stringify(now)}`);
    const still = at && Math.hypot(now[0] - at[0], now[1] - at[1]) < 0.5;
    at = now;
    if (still || Date.now() > end) break;
  }
  return pagePoint(page, at[0], at[1]);
}

export async function tap(page, nodePath) {
  const [x, y] = await pointOf(page, nodePath);
  await page.mouse.move(x, y);
  await sleep(50);
  await page.mouse.down();
  await sleep(150);
  await page.mouse.up();
  await sleep(60);
}

export async function drag(page, fromPath, toPath) {
  const [x0, y0] = await pointOf(page, fromPath);
  const [x1, y1] = await pointOf(page, toPath);
  await page.mouse.move(x0, y0);
  await page.mouse.down();
  for (let i = 1; i <= 15; i++) {
    await page.mouse.move(x0 + ((x1 - x0) * i) / 15, y0 + ((y1 - y0) * i) / 15);
    await sleep(30);
  }
  await page.mouse.up();
  await sleep(100);
}

// BIMLOW_WEB_SHOTS names a folder for the pictures the test looks at (01.png, ...).
const shotFolder = process.env.BIMLOW_WEB_SHOTS;
let shotCount = 0;

// The same by touch: a finger's tap, and a finger dragged from one node to another.
export async function touchTap(page, nodePath) {
  const [x, y] = await pointOf(page, nodePath);
  await page.touchscreen.touchStart(x, y);
  await sleep(120);
  await page.touchscreen.touchEnd();
  await sleep(60);
}

export async function touchDrag(page, fromPath, toPath) {
  const [x0, y0] = await pointOf(page, fromPath);
  const [x1, y1] = await pointOf(page, toPath);
  await page.touchscreen.touchStart(x0, y0);
  for (let i = 1; i <= 15; i++) {
    await page.touchscreen.touchMove(x0 + ((x1 - x0) * i) / 15, y0 + ((y1 - y0) * i) / 15);
    await sleep(30);
  }
  await page.touchscreen.touchEnd();
  await sleep(100);
}

// What the canvas shows: the share of pixels that are not black, and a coarse grid of
// grey levels to compare two pictures by.
export async function picture(page) {
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  const png = await page.screenshot({ clip: box, encoding: "base64" });
  if (shotFolder) {
    fs.mkdirSync(shotFolder, { recursive: true });
    fs.writeFileSync(path.join(shotFolder, `${String(++shotCount).padStart(2, "0")}.png`), Buffer.from(png, "base64"));
  }
  return page.evaluate(async (data) => {
    const image = await createImageBitmap(await (await fetch("data:image/png;base64," + data)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const { data: px, width, height } = context.getImageData(0, 0, image.width, image.height);
    let lit = 0;
    const grid = new Array(16 * 10).fill(0), counts = new Array(16 * 10).fill(0);
    for (let y = 0; y < height; y += 2) {
      for (let x = 0; x < width; x += 2) {
        const i = (y * width + x) * 4, grey = (px[i] + px[i + 1] + px[i + 2]) / 3;
        if (grey > 24) lit++;
        const cell = Math.floor((y * 10) / height) * 16 + Math.floor((x * 16) / width);
        grid[cell] += grey;
        counts[cell]++;
      }
    }
    return { lit: lit / ((width * height) / 4), grid: grid.map((g, i) => g / counts[i]) };
  }, png);
}

export function difference(a, b) {
  return a.grid.reduce((sum, g, i) => sum + Math.abs(g - b.grid[i]), 0) / a.grid.length;
}

export async function shows(page, what, minLit = 0.05) {
  const p = await picture(page);
  check(p.lit >= minLit, `${what}: the canvas shows a picture (${(100 * p.lit).toFixed(0)} % lit)`);
  return p;
}

export function changed(a, b, what) {
  const d = difference(a, b);
  check(d > 2, `${what}: the picture changed (mean grey difference ${d.toFixed(1)})`);
}

export async function openGame(page, url, label) {
  const started = Date.now();
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.bimlowFirstFrameMs !== undefined, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => window.bimlowFirstFrameMs);
  log(`${label}: first frame ${Math.round(firstFrame)} ms after the page started (${Date.now() - started} ms from navigation)`);
  return firstFrame;
}


// Chromium as the tests run it: headless, no GPU, a fresh profile, nothing fetched of
// its own accord; without its sandbox only as root, where the sandbox cannot run.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "bimlow-chromium-"));
  const args = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`, "--window-size=800,480",
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: findChromium(), args, headless: true,
    defaultViewport: { width: 800, height: 480, hasTouch: true },
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page of the game whose console errors are collected, and whose requests to other
// sites get an empty answer (a bad one to the game, which keeps its shipped tables).
export async function gamePage(browser, url, errors) {
  const page = await browser.newPage();
  page.on("console", (m) => {
    if (m.type() === "error") errors.push(m.text());
    if (process.env.BIMLOW_WEB_CONSOLE) console.log(`console.${m.type()}: ${m.text()}`);
  });
  page.on("pageerror", (e) => errors.push("page error: " + e.message));
  await page.setRequestInterception(true);
  page.on("request", (r) => {
    if (r.url().startsWith(url)) r.continue();
    else r.respond({ status: 200, contentType: "text/plain", body: "" });
  });
  return page;
}

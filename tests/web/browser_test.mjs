// Plays the browser build (build/web) in headless Chromium through real pointer events
// on the canvas: the logo film, the start screen, the announcement and act 1's balloon
// trick, partly by touch; then reloads the page in another shape and pixel ratio and
// checks that the game goes on where it was, and goes in and out of full screen. A page
// without storage says so and plays. The canvas's pixels are checked at each step,
// console errors fail the test.
//
//     node browser_test.mjs [BUILD_WEB_FOLDER]
//
// BIMLOW_WEB_URL plays the game another server serves (scripts/web.sh serve) instead.
// Chromium is BIMLOW_CHROMIUM, else the first of chromium, chromium-browser on PATH.
// The game is asked where things are through its probe (src/platform/web/BrowserProbe.cpp);
// everything it is told to do comes from the mouse.
import fs from "node:fs";
import path from "node:path";
import {
  changed, check, difference, fail, gamePage, launch, log, openGame, probe, result, serve, shows, sleep, tap, touchDrag,
  touchTap, waitFor,
} from "./browser.mjs";

const root = path.resolve(process.argv[2] || "build/web");

const audioState = (page) =>
  page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);

async function play(page, url) {
  await openGame(page, url, "first start");
  // The logo film.
  await waitFor(page, "screen", (s) => s === "tolvane", 5, "the logo film runs");
  await sleep(2000);
  const film = await shows(page, "the logo film");
  // The start screen, after the film's eight seconds.
  await waitFor(page, "screen", (s) => s === "start", 15, "the start screen follows the film");
  await waitFor(page, "text screen.kader.button", (t) => t === "Start", 5, "the start button reads Start");
  await sleep(5000); // the start button fades in
  const start = await shows(page, "the start screen");
  changed(film, start, "film to start screen");
  // Browsers hold the sound until a gesture (headless chromium does not); the first tap
  // starts it.
  log(`the browser's audio before the first tap: ${await audioState(page)}`);
  await tap(page, "screen.kader.button");
  let audio;
  for (let i = 0; i < 30 && audio !== "running"; i++, await sleep(100))
    audio = await audioState(page);
  check(audio === "running", `the first tap starts the sound (the browser's audio: ${audio})`);
  // The announcement.
  await waitFor(page, "screen", (s) => s === "manager", 5, "Start opens the show");
  await waitFor(page, "position", (p) => p === 10, 5, "the stage is shown");
  await waitFor(page, "balloon", (b) => b === "Mr_Pellam0", 5, "the announcement begins");
  const announcement = await shows(page, "the announcement");
  changed(start, announcement, "start screen to announcement");
  await waitFor(page, "balloon", (b) => b === "Mr_Pellam1", 8, "the announcement goes on");
  await tap(page, "world.d1.bimlow");
  await waitFor(page, "frame world.d1.bimlow", (f) => f === 1, 20, "the curtain opens on Mr Bimlow");
  await waitFor(page, "frame world.d1", (f) => f === 2, 20, "act 1 is on");
  await sleep(4000);
  const curtain = await shows(page, "the open curtain");
  // Act 1: the balloon trick.
  await tap(page, "world.d1.bimlow");
  await waitFor(page, "position", (p) => p === 11, 5, "a tap on Mr Bimlow shows the balloon trick");
  await sleep(500);
  await tap(page, "world.d1.hoed");
  await waitFor(page, "status balloon_frame", (f) => f === 2, 3, "the hat opens");
  await tap(page, "world.d1.arm2");
  await waitFor(page, "frame world.d1", (f) => f === 3, 3, "the wand appears");
  await sleep(1300);
  const wand = await shows(page, "the wand");
  changed(curtain, wand, "stage to the balloon trick");
  await touchDrag(page, "world.d1.stokje", "world.d1.hand");
  await waitFor(page, "status balloon_frame", (f) => f === 4, 3, "the wand is in Mr Bimlow's hand");
  await tap(page, "world.d1.arm1");
  await waitFor(page, "frame world.d1", (f) => f === 5, 3, "the balloons come up");
  await sleep(1100);
  const balloons = await shows(page, "the balloons");
  for (const b of ["b0", "b1"]) await touchTap(page, "world.d1." + b);
  for (const b of ["b2", "b3", "b4"]) await tap(page, "world.d1." + b);
  await waitFor(page, "status win", (w) => w === 1, 3, "popping the balloons in order wins the trick");
  await sleep(300);
  changed(balloons, await shows(page, "the won trick"), "balloons to the won trick");
  await waitFor(page, "status bimlow_level", (l) => l === 2, 10, "act 2 is next");
  await waitFor(page, "position", (p) => p === 10, 10, "back on the stage");
  // The engine saves every 600 frames; the pause menu saves at once.
  await sleep(11000);
}

async function continues(page, url) {
  // Another page shape (the stage letterboxed between bars) and two device pixels a point:
  // taps must still land where the game draws.
  await page.setViewport({ width: 1000, height: 700, deviceScaleFactor: 2, hasTouch: true });
  await openGame(page, url, "reload");
  await waitFor(page, "screen", (s) => s === "start", 15, "after a reload: the start screen follows the film");
  await waitFor(page, "text screen.kader.button", (t) => t === "Continue", 5, "the start button reads Continue");
  await sleep(3000);
  await shows(page, "the start screen after a reload");
  await touchTap(page, "screen.kader.button");
  await waitFor(page, "screen", (s) => s === "manager", 5, "Continue (a tap by touch) opens the show");
  await waitFor(page, "status bimlow_level", (l) => l === 2, 5, "the show goes on at act 2");
  await sleep(1500);
  const windowed = await shows(page, "the show after a reload");
  // The frame covers the whole canvas, not the part its CSS points would make.
  const quarters = [0, 1, 2, 3].map((q) => {
    let sum = 0, n = 0;
    for (let y = 0; y < 10; y++)
      for (let x = 0; x < 16; x++)
        if ((y >= 5) === q >= 2 && (x >= 8) === (q % 2 === 1)) (sum += windowed.grid[y * 16 + x]), n++;
    return sum / n;
  });
  check(quarters.every((g) => g > 15), `at two pixels a point every quarter of the canvas is drawn (${quarters.map((g) => g.toFixed(0)).join(", ")})`);
  await fullScreen(page, windowed);
}

// F11 takes the page to full screen and back, through the browser's own API.
async function fullScreen(page, windowed) {
  const state = () => page.evaluate(() => [!!document.fullscreenElement, innerWidth, innerHeight]);
  await page.keyboard.press("F11");
  let full = await state();
  for (let i = 0; i < 40 && !full[0]; i++) await sleep(50), (full = await state());
  if (!check(full[0], `F11: the page goes full screen (${full[1]} x ${full[2]})`)) return;
  await sleep(500);
  await shows(page, "the show in full screen");
  await page.keyboard.press("F11");
  for (let i = 0; i < 40 && full[0]; i++) await sleep(50), (full = await state());
  check(!full[0], "F11 again: back in the page");
  await sleep(500);
  const back = await shows(page, "the show back in the page");
  check(difference(windowed, back) < 2, "the page shows the show as before full screen");
}

// A browser that keeps nothing (storage blocked or absent): the page says so, the game plays.
async function withoutStorage(browser, url, errors) {
  const page = await gamePage(browser, url, errors);
  await page.evaluateOnNewDocument(() => Object.defineProperty(window, "indexedDB", { value: undefined }));
  await openGame(page, url, "without storage");
  const notice = await page.evaluate(() => {
    const n = document.getElementById("notice");
    return n.hidden ? "" : n.textContent;
  });
  check(/does not keep/.test(notice), `without storage: the page says so ("${notice}")`);
  await waitFor(page, "screen", (s) => s === "tolvane", 5, "without storage: the game plays");
  await page.close();
}

async function main() {
  if (!process.env.BIMLOW_WEB_URL && !fs.existsSync(path.join(root, "bimlow.wasm"))) throw new Error(`no browser build in ${root}`);
  const server = process.env.BIMLOW_WEB_URL ? null : await serve(root);
  const url = process.env.BIMLOW_WEB_URL || `http://127.0.0.1:${server.address().port}/`;
  const chromium = await launch();
  const errors = [];
  try {
    const page = await gamePage(chromium.browser, url, errors);
    await play(page, url);
    await continues(page, url);
    await withoutStorage(chromium.browser, url, errors);
  } finally {
    await chromium.close();
    server?.close();
  }
  for (const e of errors) fail("console error: " + e);
  log(result.failures ? `${result.failures} failed` : "all passed");
  process.exit(result.failures ? 1 : 0);
}

main().catch((e) => {
  console.log("web: FAIL " + (e.stack || e));
  process.exit(1);
});

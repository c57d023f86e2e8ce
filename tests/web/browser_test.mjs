// Plays the browser build (build/web) in headless Chromium through real pointer events
// on the canvas: the logo film, the start screen, the announcement and act 1's balloon
// trick; then reloads the page and checks that the game goes on where it was. The
// canvas's pixels are checked at each step, console errors fail the test.
//
//     node browser_test.mjs [BUILD_WEB_FOLDER]
//
// Chromium is BIMLOW_CHROMIUM, else the first of chromium, chromium-browser on PATH.
// The game is asked where things are through its probe (src/platform/web/BrowserProbe.cpp);
// everything it is told to do comes from the mouse.
import fs from "node:fs";
import path from "node:path";
import { changed, check, drag, fail, gamePage, launch, log, openGame, probe, result, serve, shows, sleep, tap, waitFor } from "./browser.mjs";

const root = path.resolve(process.argv[2] || "build/web");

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
  await tap(page, "screen.kader.button");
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
  await drag(page, "world.d1.stokje", "world.d1.hand");
  await waitFor(page, "status balloon_frame", (f) => f === 4, 3, "the wand is in Mr Bimlow's hand");
  await tap(page, "world.d1.arm1");
  await waitFor(page, "frame world.d1", (f) => f === 5, 3, "the balloons come up");
  await sleep(1100);
  const balloons = await shows(page, "the balloons");
  for (const b of ["b0", "b1", "b2", "b3", "b4"]) await tap(page, "world.d1." + b);
  await waitFor(page, "status win", (w) => w === 1, 3, "popping the balloons in order wins the trick");
  await sleep(300);
  changed(balloons, await shows(page, "the won trick"), "balloons to the won trick");
  await waitFor(page, "status bimlow_level", (l) => l === 2, 10, "act 2 is next");
  await waitFor(page, "position", (p) => p === 10, 10, "back on the stage");
  // The engine saves every 600 frames; the pause menu saves at once.
  await sleep(11000);
}

async function continues(page, url) {
  await openGame(page, url, "reload");
  await waitFor(page, "screen", (s) => s === "start", 15, "after a reload: the start screen follows the film");
  await waitFor(page, "text screen.kader.button", (t) => t === "Continue", 5, "the start button reads Continue");
  await sleep(3000);
  await shows(page, "the start screen after a reload");
  await tap(page, "screen.kader.button");
  await waitFor(page, "screen", (s) => s === "manager", 5, "Continue opens the show");
  await waitFor(page, "status bimlow_level", (l) => l === 2, 5, "the show goes on at act 2");
  await sleep(1500);
  await shows(page, "the show after a reload");
}

async function main() {
  if (!fs.existsSync(path.join(root, "bimlow.wasm"))) throw new Error(`no browser build in ${root}`);
  const server = await serve(root);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const chromium = await launch();
  const errors = [];
  try {
    const page = await gamePage(chromium.browser, url, errors);
    await play(page, url);
    await continues(page, url);
  } finally {
    await chromium.close();
    server.close();
  }
  for (const e of errors) fail("console error: " + e);
  log(result.failures ? `${result.failures} failed` : "all passed");
  process.exit(result.failures ? 1 : 0);
}

main().catch((e) => {
  console.log("web: FAIL " + (e.stack || e));
  process.exit(1);
});

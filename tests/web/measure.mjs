// Measures the browser build (not a test: it prints figures): the download by part,
// raw and gzip-compressed; the first frame's time after the page starts, over a few
// fresh loads; the CPU the browser uses (every one of its processes: browser,
// renderer, GPU) over 20 s on the start screen (its light wanders all the time) and on
// the open curtain of act 1 once nothing moves.
//
//     node measure.mjs [BUILD_WEB_FOLDER]
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { gamePage, launch, openGame, probe, serve, sleep, tap } from "./browser.mjs";

const root = path.resolve(process.argv[2] || "build/web");
const mb = (bytes) => (bytes / 1048576).toFixed(2) + " MB";

function sizes() {
  let raw = 0, packed = 0, firstStart = 0;
  for (const name of fs.readdirSync(root).sort()) {
    const file = path.join(root, name);
    if (!fs.statSync(file).isFile()) continue;
    const bytes = fs.readFileSync(file);
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    packed += gz;
    if (!name.startsWith("bimlow-cjk")) firstStart += gz;
    console.log(`${name.padEnd(20)} ${mb(bytes.length).padStart(10)} ${mb(gz).padStart(10)} gzip`);
  }
  console.log(`all: ${mb(raw)}, ${mb(packed)} gzip; first start (Latin language): ${mb(firstStart)} gzip`);
}

// CPU seconds of a process and all its descendants.
function cpuSeconds(rootPid) {
  const children = new Map();
  const times = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const ppid = Number(fields[1]);
      times.set(Number(entry), Number(fields[11]) + Number(fields[12]));
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(entry));
    } catch {}
  }
  let ticks = 0;
  const todo = [rootPid];
  while (todo.length) {
    const pid = todo.pop();
    ticks += times.get(pid) || 0;
    todo.push(...(children.get(pid) || []));
  }
  return ticks / 100; // USER_HZ
}

// The CPU of all of chromium's processes and the frames the game drew over 20 s.
async function idle(chromium, page, where) {
  const pid = chromium.browser.process().pid;
  const before = cpuSeconds(pid);
  const frames = await probe(page, "frames");
  await sleep(20000);
  const used = cpuSeconds(pid) - before;
  const drawn = (await probe(page, "frames")) - frames;
  console.log(`${where}: ${used.toFixed(2)} CPU s in 20 s (${(5 * used).toFixed(1)} % of one core), ${drawn} frames drawn`);
}

async function main() {
  sizes();
  const server = await serve(root);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const firstFrames = [];
  for (let run = 0; run < 3; run++) {
    const chromium = await launch();
    const page = await gamePage(chromium.browser, url, []);
    firstFrames.push(await openGame(page, url, `load ${run + 1}`));
    if (run === 2) {
      for (let i = 0; i < 300 && (await probe(page, "screen")) !== "start"; i++) await sleep(100);
      await sleep(4000); // the start screen's own fade-ins
      await idle(chromium, page, "on the start screen");
      await sleep(3000);
      await tap(page, "screen.kader.button");
      for (let i = 0; i < 200 && (await probe(page, "balloon")) !== "Mr_Pellam1"; i++) await sleep(100);
      await tap(page, "world.d1.bimlow");
      for (let i = 0; i < 300 && (await probe(page, "frame world.d1")) !== 2; i++) await sleep(100);
      await sleep(6000);
      await idle(chromium, page, "on act 1's open curtain");
    }
    await chromium.close();
  }
  console.log("first frame: " + firstFrames.map((ms) => Math.round(ms) + " ms").join(", "));
  server.close();
}

main().catch((e) => {
  console.log(e.stack || e);
  process.exit(1);
});

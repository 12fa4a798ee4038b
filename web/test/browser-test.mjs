// The browser build played in Debian's chromium, headless, as a parent would hand it to a child: the
// page loads, a tap starts it, the loading screen gives way to the home screen, a touch on a patient
// card starts a treatment; then the autoplay mode finishes a treatment and comes home, and a reload
// with the network gone finds the game and the coins still there. The first visit's download is held
// to its budget. Screenshots of home and a treatment at four screens (a 9:19.5 phone, a 9:16 phone,
// a 3:4 tablet at two densities) go to build-web/screenshots/. Prints what it measured: the bytes
// the first visit downloaded, start to the first drawn frame, the CPU time of the game's own work
// per frame in a treatment, and the memory the game uses.
//   node web/test/browser-test.mjs [build folder=build-web]
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { serve } from "../serve.mjs";

const folder = process.argv[2] ?? "build-web";
const shots = join(folder, "screenshots");
mkdirSync(shots, { recursive: true });
const browserPath = process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
const phone = { width: 390, height: 844 };
// The whole first visit, the offline cache's own copy included, gzipped as a host would send it.
const downloadBudget = 1500000;

let failures = 0, passes = 0;
function check(ok, what) {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
  ok ? passes++ : failures++;
}

// The play area in a w x h canvas: all of it from 9:21 to 3:4, the nearest of those shapes beyond.
const playAreaIn = `(w, h) => w * 4 > h * 3 ? { width: Math.floor(h * 3 / 4), height: h }
                               : w * 21 < h * 9 ? { width: w, height: Math.floor(w * 21 / 9) } : { width: w, height: h }`;
// The colour at a point of the play area, given as fractions of its width and height from the top left.
async function colourAt(page, fx, fy) {
  return page.evaluate(([fx, fy, fit]) => {
    const canvas = document.getElementById("canvas");
    const w = canvas.width, h = canvas.height;
    const area = eval(fit)(w, h);
    const x = Math.floor((w - area.width) / 2 + fx * area.width), y = Math.floor((h - area.height) / 2 + fy * area.height);
    const probe = document.createElement("canvas");
    probe.width = probe.height = 1;
    const ctx = probe.getContext("2d");
    ctx.drawImage(canvas, x, y, 1, 1, 0, 0, 1, 1);
    const [r, g, b] = ctx.getImageData(0, 0, 1, 1).data;
    return { r, g, b };
  }, [fx, fy, playAreaIn]);
}
// A point of the play area in page (CSS) pixels.
async function pagePoint(page, fx, fy) {
  return page.evaluate(([fx, fy, fit]) => {
    const w = innerWidth, h = innerHeight;
    const area = eval(fit)(w, h);
    return { x: (w - area.width) / 2 + fx * area.width, y: (h - area.height) / 2 + fy * area.height };
  }, [fx, fy, playAreaIn]);
}
// The game's own picture (the canvas's drawing buffer), as a PNG file.
async function canvasShot(page, name) {
  const data = await page.evaluate(() => document.getElementById("canvas").toDataURL("image/png"));
  writeFileSync(join(shots, name), Buffer.from(data.split(",")[1], "base64"));
}
// A finger on the start button (it pulses, so it is tapped where it is rather than waited for).
async function tapStart(page) {
  const box = await (await page.$("#start")).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}
async function waitFor(what, timeoutMs, test) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if (await test()) return true;
    await new Promise((r) => setTimeout(r, 200));
  }
  console.log(`gave up waiting for ${what}`);
  return false;
}
// The loading screen's grass at the bottom; the home screen's lilac floor.
const isGrass = (c) => c.g > c.r + 30 && c.g > c.b + 20;
const isFloor = (c) => c.b > 180 && c.r > 150 && c.g < c.b && !isGrass(c);
// The home screen's pale blue wall (the grown-up's card before it is grey-white).
const isWall = (c) => c.b > 240 && c.g > 225 && c.r < 235;
const readSave = (page) => page.evaluate(() => {
  try { return JSON.parse(FS.readFile("/data/settings.json", { encoding: "utf8" })); } catch { return null; }
});

const server = await serve(folder);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: browserPath,
  headless: true,
  args: ["--disable-gpu", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--no-first-run", "--autoplay-policy=no-user-gesture-required",
         "--enable-precise-memory-info"],
});
try {
  const context = await browser.newContext({ viewport: phone, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  const log = [];
  const open = async () => {
    const page = await context.newPage();
    page.on("console", (m) => log.push(m.text()));
    page.on("pageerror", (e) => log.push(`page error: ${e.message}`));
    return page;
  };

  // 1. A fresh install in autoplay mode: the bot answers the grown-up's consent card, plays a whole
  //    treatment and comes home, and the coins reach the browser's storage.
  const played = await open();
  await played.goto(`${base}?autoplay=1&seed=5`);
  await waitFor("the autoplay's end", 8 * 60000, () => log.some((l) => /The game ended with exit code/.test(l)));
  await played.evaluate(() => navigator.serviceWorker.ready);
  const downloaded = server.bytesSent();
  check(downloaded <= downloadBudget, `the first visit downloads ${(downloaded / 1e6).toFixed(2)} MB, at most ${downloadBudget / 1e6} MB`);
  check(log.some((l) => /The game ended with exit code 0/.test(l)) && log.some((l) => /treatment 1 finished/.test(l)),
        "the autoplay mode finishes a treatment and comes home");
  await waitFor("the save to reach the browser's storage", 10000, () => played.evaluate(() => !Module.dentistSyncing));
  const saved = await readSave(played);
  check(saved && saved.current_coin > 0, `the autoplay earned coins (${saved?.current_coin})`);
  await played.close();

  // 2. The page opened again as a child would, with no network: the start tap, the loading screen,
  //    the home screen with the coins kept, a touch on a patient card.
  await context.setOffline(true);
  const page = await open();
  const started = Date.now();
  await page.goto(base);
  check(await waitFor("the start button", 60000, () => page.$("#cover.ready").then(Boolean)), "the page downloads and offers its start button");
  await page.screenshot({ path: join(shots, "phone-start.png") });
  await tapStart(page);
  const tapped = Date.now();
  check(await waitFor("the loading screen", 30000, async () => isGrass(await colourAt(page, 0.5, 0.95))), "a tap starts the game on its loading screen");
  const firstFrameMs = Date.now() - tapped;
  await canvasShot(page, "phone-loading.png");
  const reloaded = await readSave(page);
  check(reloaded && saved && reloaded.current_coin === saved.current_coin, `the coins are kept over a reload (${reloaded?.current_coin})`);
  check(await waitFor("the home screen", 30000, async () => isFloor(await colourAt(page, 0.5, 0.95))), "the loading screen gives way to the home screen");
  await page.waitForTimeout(1500);
  await canvasShot(page, "phone-home.png");
  const treatmentStarted = () => page.evaluate(() => {
    try { return (FS.readFile("/data/analytics.jsonl", { encoding: "utf8" }).match(/"Start_Level_/g) || []).length > 1; } catch { return false; }
  });
  // Three cards put one in the middle, two leave a gap there: the middle, then the first card's place.
  let inTreatment = false;
  for (const fx of [0.5, 0.3]) {
    const card = await pagePoint(page, fx, 0.52);
    await page.touchscreen.tap(card.x, card.y);
    if ((inTreatment = await waitFor("a treatment", 8000, treatmentStarted))) break;
  }
  check(inTreatment, "a touch on a patient card starts that patient's treatment");
  check(await waitFor("the treatment room", 15000, async () => !isFloor(await colourAt(page, 0.5, 0.95))), "the treatment room opens");
  await page.waitForTimeout(2000);
  await canvasShot(page, "phone-treatment.png");
  // The CPU time of the game's own work in each of 120 frames of the treatment room, and the
  // memory it has in use (its heap's allocations; the page's script heap, with the files, beside it).
  const costs = await page.evaluate(() => new Promise((done) => {
    const from = Module.dentistFrameCosts.length;
    const wait = () => (Module.dentistFrameCosts.length >= from + 120 ? done(Module.dentistFrameCosts.slice(from, from + 120)) : setTimeout(wait, 100));
    wait();
  }));
  costs.sort((a, b) => a - b);
  const memory = await page.evaluate(() => ({ game: Module._DentistMemoryInUse(), script: performance.memory?.usedJSHeapSize ?? 0, wasm: HEAP8.length }));
  await page.close();
  await context.setOffline(false);

  // 3. Home and a treatment on four screens, the same player's storage carried over (the grown-up's
  //    answer given): the start tap, the home screen, a touch on a card.
  const stored = await context.storageState({ indexedDB: true });
  for (const [name, viewport, scale] of [["1170x2532", phone, 3], ["1080x1920", { width: 360, height: 640 }, 3],
                                         ["1536x2048", { width: 768, height: 1024 }, 2], ["768x1024", { width: 768, height: 1024 }, 1]]) {
    const screen = await browser.newContext({ viewport, hasTouch: true, isMobile: true, deviceScaleFactor: scale, storageState: stored });
    const shown = await screen.newPage();
    shown.on("pageerror", (e) => log.push(`page error: ${e.message}`));
    await shown.goto(base);
    await waitFor(`the start button at ${name}`, 60000, () => shown.$("#cover.ready").then(Boolean));
    await tapStart(shown);
    const home = await waitFor(`the home screen at ${name}`, 60000,
                               async () => isFloor(await colourAt(shown, 0.3, 0.88)) && isWall(await colourAt(shown, 0.08, 0.4)));
    await shown.waitForTimeout(1500);
    if (home) await canvasShot(shown, `${name}-home.png`);
    const starts = () => shown.evaluate(() => {
      try { return (FS.readFile("/data/analytics.jsonl", { encoding: "utf8" }).match(/"Start_Level_/g) || []).length; } catch { return 0; }
    });
    const before = await starts();
    let room = false;
    for (const fx of [0.5, 0.3]) {
      const card = await pagePoint(shown, fx, 0.52);
      await shown.touchscreen.tap(card.x, card.y);
      if ((room = await waitFor(`a treatment at ${name}`, 8000, async () => (await starts()) > before))) break;
    }
    if (room) { await shown.waitForTimeout(2500); await canvasShot(shown, `${name}-treatment.png`); }
    const size = await shown.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
    check(home && room && size.join("x") === name, `home and a treatment fill a ${name} screen (${size.join("x")})`);
    await screen.close();
  }

  const errors = log.filter((l) => /page error|Aborted|critical/i.test(l));
  check(errors.length === 0, `no errors on the page${errors.length ? ": " + errors[0] : ""}`);
  const ms = (v) => v.toFixed(2), mib = (v) => (v / 1048576).toFixed(1);
  console.log(`measured: first visit downloaded ${downloaded} bytes; page load to start button ${tapped - started} ms (offline); ` +
              `start tap to the first drawn frame ${firstFrameMs} ms; the game's work per frame in a treatment: ` +
              `min ${ms(costs[0])} ms, median ${ms(costs[costs.length >> 1])} ms, max ${ms(costs[costs.length - 1])} ms; ` +
              `memory in use: game ${mib(memory.game)} MiB (of ${mib(memory.wasm)} MiB reserved), page script ${mib(memory.script)} MiB`);
} finally {
  await browser.close();
  server.close();
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);

// The game's pictures travel as SVG and are drawn here, by the browser, at the size this screen
// shows them (its device-pixel ratio included), once each before the game starts. Each becomes the
// PNG the game reads beside its SVG, and the zoom table the game sizes sprites by is scaled to match.
// The page calls dentistRasterizeArt(Module, onProgress) once the game's files are in its file system.
"use strict";

// How many reference pixels (1080 x 1920) each picture is drawn with: the play area the game will
// fit (any shape from 9:21 to 3:4) over the reference, never below 1 (a smaller screen's copies are
// halved by the game's graphics device, as on the desktop) and at most 3.
function dentistArtScale(canvas) {
  const ratio = Math.max(1, window.devicePixelRatio || 1);
  let w = canvas.clientWidth * ratio, h = canvas.clientHeight * ratio;
  if (w * 4 > h * 3) w = h * 3 / 4;
  else if (w * 21 < h * 9) h = w * 21 / 9;
  return Math.min(3, Math.max(1, w / 1080, h / 1920));
}

async function dentistRasterizeArt(Module, onProgress) {
  const FS = Module.FS, root = "/content/sprites";
  const bake = JSON.parse(FS.readFile(`${root}/bake.json`, { encoding: "utf8" }));
  const zooms = bake.zoom ?? {};
  const zoomOf = (path) => {
    let best = -1, zoom = 2;
    for (const [prefix, value] of Object.entries(zooms))
      if (path.startsWith(prefix) && prefix.length > best) { best = prefix.length; zoom = value; }
    return zoom;
  };
  const scale = dentistArtScale(Module.canvas);
  const jobs = [];
  const walk = (dir, rel) => {
    for (const name of FS.readdir(dir)) {
      if (name === "." || name === "..") continue;
      const path = `${dir}/${name}`, relPath = rel ? `${rel}/${name}` : name;
      if (FS.isDir(FS.stat(path).mode)) walk(path, relPath);
      else if (name.endsWith(".svg")) jobs.push({ from: relPath.slice(0, -4), to: relPath.slice(0, -4) });
    }
  };
  walk(root, "");
  for (const [to, from] of Object.entries(bake.copies ?? {})) jobs.push({ from, to });

  let done = 0;
  const draw = async ({ from, to }) => {
    const svg = FS.readFile(`${root}/${from}.svg`);
    const url = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    try {
      const image = new Image();
      image.src = url;
      await image.decode();
      const zoom = zoomOf(to) * scale;
      const canvas = document.createElement("canvas");
      canvas.width = Math.max(1, Math.round(image.naturalWidth * zoom));
      canvas.height = Math.max(1, Math.round(image.naturalHeight * zoom));
      canvas.getContext("2d").drawImage(image, 0, 0, canvas.width, canvas.height);
      const png = await new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
      const path = `${root}/${to}.png`;
      FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      FS.writeFile(path, new Uint8Array(await png.arrayBuffer()));
    } finally {
      URL.revokeObjectURL(url);
    }
    onProgress?.(++done, jobs.length);
  };
  // A few at a time: the browser decodes one while it draws and packs others.
  let next = 0;
  const worker = async () => { while (next < jobs.length) await draw(jobs[next++]); };
  await Promise.all(Array.from({ length: 6 }, worker));

  bake.zoom = Object.fromEntries(Object.entries({ "": 2, ...zooms }).map(([prefix, zoom]) => [prefix, zoom * scale]));
  FS.writeFile(`${root}/bake.json`, JSON.stringify(bake));
  return { pictures: jobs.length, scale };
}

// The page around the game: checks what the browser offers, shows the loading bar with
// the bytes loaded, then starts bimlow.js on the canvas.
"use strict";
(function () {
  const statusText = document.getElementById("status");
  const fill = document.getElementById("fill");
  const loading = document.getElementById("loading");
  const notice = document.getElementById("notice");

  function stop(message) {
    loading.querySelector("#bar").hidden = true;
    statusText.textContent = message;
  }
  function tell(message) {
    notice.textContent = message;
    notice.hidden = false;
  }
  function megabytes(bytes) {
    return (bytes / 1048576).toFixed(1) + " MB";
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    stop("This browser cannot run Mr Bimlow: it has no WebAssembly. " +
         "A current Chrome, Firefox, Safari or Edge can.");
    return;
  }

  // Bytes loaded of the two big downloads: the code and the packed assets.
  const loaded = { wasm: 0, data: 0 }, total = { wasm: 0, data: 0 };
  function showProgress() {
    const have = loaded.wasm + loaded.data, want = total.wasm + total.data;
    if (want > 0) fill.style.width = Math.min(100, (100 * have) / want).toFixed(1) + "%";
    statusText.textContent = "Loading " + megabytes(have) + (want > 0 ? " of " + megabytes(want) : "");
  }

  // The code, fetched with its progress shown, then compiled.
  function fetchCode(file) {
    return fetch(file, { credentials: "same-origin" }).then((response) => {
      if (!response.ok) throw new Error(file + ": " + response.status);
      total.wasm = Number(response.headers.get("Content-Length")) || 0;
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      const reader = response.body.getReader(), parts = [];
      function pump() {
        return reader.read().then(({ done, value }) => {
          if (done) {
            const bytes = new Uint8Array(loaded.wasm);
            let at = 0;
            for (const part of parts) { bytes.set(part, at); at += part.length; }
            return bytes.buffer;
          }
          parts.push(value);
          loaded.wasm += value.length;
          showProgress();
          return pump();
        });
      }
      return pump();
    });
  }

  let storageAvailable = true;
  try {
    storageAvailable = typeof indexedDB === "object" && indexedDB !== null;
  } catch (e) {
    storageAvailable = false;
  }

  const started = performance.now();
  window.Module = {
    canvas: document.getElementById("canvas"),
    // A page cannot go full screen by itself: only the player can, from the game's
    // button or F11.
    arguments: ["--windowed"],
    bimlowStorage: storageAvailable,
    instantiateWasm(imports, receive) {
      fetchCode("bimlow.wasm")
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => receive(result.instance, result.module))
        .catch((error) => stop("Mr Bimlow could not be loaded (" + error.message + "). Reload the page to try again."));
      return {};
    },
    // The packer reports "Downloading data... (loaded/total)".
    setStatus(text) {
      const m = /\((\d+)\/(\d+)\)/.exec(text || "");
      if (m) {
        loaded.data = Number(m[1]);
        total.data = Number(m[2]);
        showProgress();
      }
    },
    print(text) { console.log(text); },
    printErr(text) { console.warn(text); },
    bimlowStorageProblem(reason) {
      tell("This browser does not keep Mr Bimlow's progress (" + reason + "): " +
           "the game plays, but starts over when the page is loaded again.");
    },
    bimlowFirstFrame() {
      window.bimlowFirstFrameMs = performance.now() - started;
      loading.hidden = true;
      Module.canvas.focus();
    },
    bimlowEnded() {
      loading.hidden = false;
      stop("Thanks for playing. Reload the page to play again.");
    },
    onAbort(what) {
      loading.hidden = false;
      stop("Mr Bimlow stopped because of an error (" + what + "). Reload the page to try again.");
    },
  };

  // Browsers hold sound until the player's first gesture: the sound starts then, with
  // what the game has queued meanwhile.
  function unlockAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
    if (!context || context.state === "running") {
      for (const type of ["pointerdown", "touchend", "keydown"])
        window.removeEventListener(type, unlockAudio, true);
    }
  }
  for (const type of ["pointerdown", "touchend", "keydown"])
    window.addEventListener(type, unlockAudio, true);

  function addScript(file, failed) {
    const script = document.createElement("script");
    script.src = file;
    script.onerror = failed;
    document.body.appendChild(script);
  }

  // The CJK fonts (bimlow-cjk.data): at start when the browser's language needs them,
  // else once a text in such a language is first drawn.
  let lateFontsAsked = false;
  Module.bimlowFetchLateFonts = function () {
    if (lateFontsAsked) return;
    lateFontsAsked = true;
    addScript("bimlow-cjk.js", () => tell("The fonts of this language could not be loaded."));
  };
  const language = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  if (/^(zh|ja|ko)\b/i.test(language)) Module.bimlowFetchLateFonts();

  showProgress();
  addScript("bimlow.js", () => stop("Mr Bimlow could not be loaded. Reload the page to try again."));
})();

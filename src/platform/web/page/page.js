// The page around the program (linked in front of the program's script): the command line from
// the query string, drive C: kept in the browser's IndexedDB, the canvas, the keys, the buttons.
'use strict';

Module.korvelinPage = (function () {
  const DRIVE = '/c';
  const SHIPPED = '/shipped';
  const MODIFIERS = new Set(['ShiftLeft', 'ShiftRight', 'ControlLeft', 'ControlRight', 'AltLeft',
                             'AltRight', 'MetaLeft', 'MetaRight', 'NumLock', 'CapsLock']);
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');

  const keys = [];
  const pointers = [];
  let wake = null;
  let programKeys = new Set();
  const shiftHeld = {left: false, right: false};
  let ended = false;
  let picture = null;
  let keysSinceSave = false;
  let saving = false;
  let saveAgain = false;
  // What the page measures of itself: when the first frame was drawn (ms since navigation), the
  // areas drawn, and what each batch of keys cost the program, taken to drawn.
  const figures = {firstFrameAt: null, draws: 0, keyCosts: []};
  let keysTakenAt = null;

  function wakeProgram() {
    if (wake) {
      const resume = wake;
      wake = null;
      resume();
    }
  }

  // The bits korvelin_take_key returns (page_bridge.cpp).
  function keyBits(event, down) {
    if (event.code === 'ShiftLeft') shiftHeld.left = down;
    if (event.code === 'ShiftRight') shiftHeld.right = down;
    if (!event.shiftKey) {
      shiftHeld.left = shiftHeld.right = false;
    } else if (!shiftHeld.left && !shiftHeld.right) {
      shiftHeld.left = true;  // held when the page got the focus
    }
    // AltGr types the layout's third level; some systems report it as Ctrl with Alt.
    const altGraph = event.getModifierState('AltGraph');
    return 1 | (down ? 2 : 0) | (event.repeat ? 4 : 0) | (shiftHeld.left ? 8 : 0) |
           (shiftHeld.right ? 16 : 0) | (event.ctrlKey && !altGraph ? 32 : 0) |
           (event.altKey && !altGraph ? 64 : 0) | (event.getModifierState('NumLock') ? 128 : 0);
  }

  function onKey(event, down) {
    if (ended) return;
    if (programKeys.has(event.code) || MODIFIERS.has(event.code)) event.preventDefault();
    keys.push({bits: keyBits(event, down), code: event.code, key: event.key});
    wakeProgram();
  }

  canvas.addEventListener('keydown', (event) => onKey(event, true));
  canvas.addEventListener('keyup', (event) => onKey(event, false));
  // Keys held while the page loses the focus go up with it.
  canvas.addEventListener('blur', () => {
    if (ended || (!shiftHeld.left && !shiftHeld.right)) return;
    shiftHeld.left = shiftHeld.right = false;
    keys.push({bits: 1, code: '', key: ''});
    wakeProgram();
  });

  // The pointer over the canvas, in the canvas box's pixels; the program's mouse driver turns
  // them into cells and draws its own cursor, so the system's is hidden there.
  function onPointer(event, kind) {
    if (ended) return;
    const box = canvas.getBoundingClientRect();
    pointers.push({kind, x: Math.floor(event.clientX - box.left),
                   y: Math.floor(event.clientY - box.top), width: Math.round(box.width),
                   height: Math.round(box.height), button: event.button, clicks: event.detail,
                   lines: 0});
    wakeProgram();
  }

  canvas.addEventListener('pointermove', (event) => onPointer(event, 1));
  canvas.addEventListener('pointerdown', (event) => {
    canvas.focus();
    canvas.setPointerCapture(event.pointerId);
    onPointer(event, 2);
  });
  canvas.addEventListener('pointerup', (event) => onPointer(event, 3));
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  // A notch of the wheel is a line, up or down.
  canvas.addEventListener('wheel', (event) => {
    if (ended || event.deltaY === 0) return;
    event.preventDefault();
    pointers.push({kind: 4, x: 0, y: 0, width: 0, height: 0, button: 0, clicks: 0,
                   lines: event.deltaY > 0 ? 1 : -1});
    wakeProgram();
  }, {passive: false});

  // C: goes back into IndexedDB after the program changed it; one save at a time.
  function save() {
    if (saving) {
      saveAgain = true;
      return;
    }
    saving = true;
    FS.syncfs(false, (error) => {
      saving = false;
      if (error) console.error('korvelin: C: could not be kept', error);
      if (saveAgain) {
        saveAgain = false;
        save();
      }
    });
  }

  function base64Of(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }

  function exists(path) {
    return FS.analyzePath(path).exists;
  }

  // A first visit finds C: empty: it gets the fonts shipped with the page.
  function addShippedFonts() {
    for (const name of FS.readdir(SHIPPED)) {
      if (name === '.' || name === '..' || exists(DRIVE + '/' + name)) continue;
      FS.writeFile(DRIVE + '/' + name, FS.readFile(SHIPPED + '/' + name));
    }
    save();
  }

  function openFont(file) {
    file.arrayBuffer().then((bytes) => {
      const name = file.name.replace(/[\/\\]/g, '_');
      FS.writeFile(DRIVE + '/' + name, new Uint8Array(bytes));
      FS.syncfs(false, () => {
        // The program starts again with the font on its command line; a modified font gets the
        // browser's leave question first.
        location.search = '?' + encodeURIComponent(name.startsWith('-') ? './' + name : name);
      });
    });
  }

  document.getElementById('open').addEventListener('change', (event) => {
    if (event.target.files.length > 0) openFont(event.target.files[0]);
    event.target.value = '';
    canvas.focus();
  });
  document.getElementById('restart').addEventListener('click', () => location.reload());

  // The working font's file, as the program last loaded or saved it, under its name on disk.
  let documentPath = '';
  let unsaved = false;
  const downloadButton = document.getElementById('download');
  downloadButton.addEventListener('click', () => {
    if (documentPath === '' || !exists(documentPath)) return;
    const name = documentPath.slice(documentPath.lastIndexOf('/') + 1);
    const blob = new Blob([FS.readFile(documentPath)], {type: 'application/octet-stream'});
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
    canvas.focus();
  });
  window.addEventListener('beforeunload', (event) => {
    if (!unsaved || ended) return;
    event.preventDefault();
    event.returnValue = '';
  });

  return {
    figures: figures,

    takeKey(codePointer, codeSize, keyPointer, keySize) {
      const key = keys.shift();
      if (!key) return 0;
      stringToUTF8(key.code, codePointer, codeSize);
      stringToUTF8(key.key, keyPointer, keySize);
      keysSinceSave = true;
      if (keysTakenAt === null) keysTakenAt = performance.now();
      return key.bits;
    },

    takePointer(fieldsPointer) {
      const pointer = pointers.shift();
      if (!pointer) return 0;
      const fields = [pointer.kind, pointer.x, pointer.y, pointer.width, pointer.height,
                      pointer.button, pointer.clicks, pointer.lines];
      HEAP32.set(fields, fieldsPointer >> 2);
      return 1;
    },

    waitForKey(milliseconds) {
      if (keysTakenAt !== null) {
        figures.keyCosts.push(performance.now() - keysTakenAt);
        keysTakenAt = null;
      }
      if (keysSinceSave) {
        keysSinceSave = false;
        save();
      }
      if (keys.length > 0 || pointers.length > 0) return Promise.resolve();
      // A negative time: nothing on the screen blinks, and only a key ends the wait.
      return new Promise((resolve) => {
        const timer = milliseconds < 0 ? null : setTimeout(() => {
          wake = null;
          resolve();
        }, milliseconds);
        wake = () => {
          if (timer !== null) clearTimeout(timer);
          resolve();
        };
      });
    },

    // One turn of the event loop, in which the browser paints and hands over the input events
    // that came meanwhile; `wake` stays as it is, since the program waits for no key.
    yieldTurn() {
      return new Promise((resolve) => setTimeout(resolve, 0));
    },

    show(rgba, width, height, areas, count) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      const length = width * height * 4;
      if (!picture || picture.data.buffer !== HEAPU8.buffer || picture.rgba !== rgba ||
          picture.data.length !== length) {
        picture = {data: new Uint8ClampedArray(HEAPU8.buffer, rgba, length), rgba: rgba};
        picture.image = new ImageData(picture.data, width, height);
      }
      for (let i = 0; i < count; i++) {
        const [x, y, w, h] = HEAP32.subarray((areas >> 2) + i * 4, (areas >> 2) + i * 4 + 4);
        context.putImageData(picture.image, 0, 0, x, y, w, h);
      }
      figures.draws += count;
      if (figures.firstFrameAt === null) figures.firstFrameAt = performance.now();
    },

    setProgramKeys(codes) {
      programKeys = new Set(codes.split(' '));
    },

    setDocument(path, documentUnsaved) {
      documentPath = path;
      unsaved = documentUnsaved;
      downloadButton.disabled = path === '';
      document.getElementById('file-name').textContent =
          path === '' ? '' : path.slice(path.lastIndexOf('/') + 1) + (unsaved ? ' *' : '');
    },

    programEnded(exitCode) {
      ended = true;
      save();
      document.getElementById('ended').hidden = false;
      console.log('korvelin: the program ended with exit code ' + exitCode);
    },

    addShippedFonts: addShippedFonts,

    // For the browser test: the program waits for a key and none is left, so the canvas shows
    // everything the keys so far did.
    settled() {
      return wake !== null && keys.length === 0;
    },
    pictureForTest() {
      const rgba = context.getImageData(0, 0, canvas.width, canvas.height).data;
      const rgb = new Uint8Array(canvas.width * canvas.height * 3);
      for (let dot = 0; dot < canvas.width * canvas.height; dot++) {
        rgb.set(rgba.subarray(dot * 4, dot * 4 + 3), dot * 3);
      }
      return {width: canvas.width, height: canvas.height, rgb: base64Of(rgb)};
    },
    fileForTest(path) {
      return base64Of(FS.readFile(path));
    },
  };
})();

Module.canvas = document.getElementById('screen');
Module.arguments = location.search.slice(1).split('&').filter((part) => part !== '')
                       .map((part) => decodeURIComponent(part));
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir('/c');
  FS.mount(IDBFS, {}, '/c');
  addRunDependency('korvelin-drive-c');
  FS.syncfs(true, (error) => {
    if (error) console.error('korvelin: C: could not be restored', error);
    removeRunDependency('korvelin-drive-c');
  });
});
Module.onRuntimeInitialized = () => {
  Module.korvelinPage.addShippedFonts();
  Module.canvas.focus();
};

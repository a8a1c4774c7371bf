// The page around a web program: the canvas that shows the 640x480 screen at the largest whole
// scale that fits (letterboxed, never blurred), the keyboard, mouse and wheel handed to the
// program, the Upload button and drops on the page, downloads of saved files, and the wait that
// the program's blocking calls suspend in. The program is named by the body's data-program and
// its script (PROGRAM.js, with PROGRAM.wasm) is loaded last. A query "?file=NAME" starts the
// program with that file of its folder, as a file named on the command line does.
'use strict';
(function() {
  var program = document.body.dataset.program;
  var canvas = document.getElementById('screen');
  var stage = document.getElementById('stage');
  var statusLine = document.getElementById('status');
  var context = canvas.getContext('2d', { alpha: false });
  var frame = context.createImageData(640, 480);
  var started = false;
  var ended = false;

  // What bench/ and the tests read: when the first frame was shown, and each delay from an
  // input event to the present that followed it (milliseconds).
  var figures = { firstFrameMs: null, latenciesMs: [], downloads: [] };
  var inputSince = null;

  function noteInput(event) {
    if (inputSince === null) inputSince = event.timeStamp;
  }

  // The program's wait: resumed after its time, or at once (as a task of its own) on input.
  var resume = null;
  var timer = 0;
  var channel = new MessageChannel();
  channel.port1.onmessage = function() { wakeProgram(); };
  function wakeProgram() {
    if (resume === null) return;
    var go = resume;
    resume = null;
    clearTimeout(timer);
    try {
      go();
    } catch (error) {
      // The program's end unwinds through here; it has told the page already.
      if (!error || error.name !== 'ExitStatus') throw error;
    }
  }
  function inputArrived(event) {
    noteInput(event);
    if (resume !== null) channel.port2.postMessage(0);
  }

  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var scale = Math.max(1, Math.floor(Math.min(stage.clientWidth * ratio / 640,
                                                stage.clientHeight * ratio / 480)));
    canvas.style.width = 640 * scale / ratio + 'px';
    canvas.style.height = 480 * scale / ratio + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  function status(text) { statusLine.textContent = text; }

  function modifiers(event) {
    var bits = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
               (event.metaKey ? 8 : 0);
    // AltGr arrives as Ctrl+Alt on some systems: the character it types is what counts.
    if (event.getModifierState && event.getModifierState('AltGraph')) bits &= ~6;
    return bits;
  }
  window.addEventListener('keydown', function(event) {
    if (!started || ended || event.target instanceof HTMLInputElement) return;
    if (Module.input.key(event.key, modifiers(event))) {
      event.preventDefault();
      inputArrived(event);
    }
  });

  // Positions in logical pixels of the screen; the backend clamps those off the screen. Pointer
  // events serve the mouse, a pen and a finger alike; while a button is held (or a finger
  // touches) the canvas keeps the pointer, so a drag off the canvas is followed and its release
  // counts.
  function sendPointer(event) {
    if (!started || ended || !event.isPrimary) return;
    var box = canvas.getBoundingClientRect();
    var x = Math.floor((event.clientX - box.left) * 640 / box.width);
    var y = Math.floor((event.clientY - box.top) * 480 / box.height);
    Module.input.mouse(x, y, event.buttons, modifiers(event));
    inputArrived(event);
  }
  canvas.addEventListener('pointerdown', function(event) {
    event.preventDefault();
    canvas.focus();
    canvas.setPointerCapture(event.pointerId);
    sendPointer(event);
  });
  canvas.addEventListener('pointermove', sendPointer);
  canvas.addEventListener('pointerup', sendPointer);
  canvas.addEventListener('pointercancel', sendPointer);
  canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
  canvas.addEventListener('wheel', function(event) {
    event.preventDefault();
    if (!started || ended || event.deltaY === 0) return;
    Module.input.wheel(event.deltaY < 0 ? 1 : -1);
    inputArrived(event);
  }, { passive: false });

  function offerDownload(name, bytes) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    figures.downloads.push(name);
    status('Saved ' + name + ' in the page\'s folder, and offered it as a download.');
  }

  // The largest file taken in: the programs read far smaller ones, and memory is the limit.
  var largestUpload = 16 << 20;
  function placeFiles(files) {
    if (!started || ended) return;
    Array.from(files).forEach(function(file) {
      if (file.size > largestUpload) {
        status(file.name + ' is larger than 16 MiB and was not taken in.');
        return;
      }
      file.arrayBuffer().then(function(data) {
        var placed = Module.placeFile(file.name, new Uint8Array(data));
        status(placed === file.name ? 'Put ' + placed + ' in the page\'s folder.'
                                    : 'Put ' + file.name + ' in the page\'s folder as ' + placed +
                                          ' (a different ' + file.name + ' is there).');
        inputArrived({ timeStamp: performance.now() });
      }).catch(function(error) { status(file.name + ': ' + error.message); });
    });
  }
  var upload = document.getElementById('upload');
  upload.addEventListener('change', function() {
    placeFiles(upload.files);
    upload.value = '';
    upload.blur();
    canvas.focus();
  });
  document.addEventListener('dragover', function(event) { event.preventDefault(); });
  document.addEventListener('drop', function(event) {
    event.preventDefault();
    placeFiles(event.dataTransfer.files);
  });

  // Leaving the page loses the editor's bank when it holds unsaved work (its title then has a
  // '*', as on the desktop): the browser asks first.
  window.addEventListener('beforeunload', function(event) {
    if (ended || document.title.indexOf('*') < 0) return;
    event.preventDefault();
    event.returnValue = '';
  });

  var file = new URLSearchParams(location.search).get('file');
  window.Module = {
    canvas: canvas,
    arguments: file ? ['--', file] : [],  // "--": a file whose name starts with - is a file
    print: function() {},
    printErr: function(text) { console.warn(text); },
    onRuntimeInitialized: function() { started = true; },
    page: {
      exampleFiles: ['vexfont.g80', 'vexfont.bin'],
      figures: figures,
      status: status,
      offerDownload: offerDownload,
      wait: function(milliseconds, go) {
        resume = go;
        if (milliseconds <= 0) channel.port2.postMessage(0);
        else timer = setTimeout(wakeProgram, milliseconds);
      },
      // A picture of another size than the canvas's (a light layer shown at its scale, or gone
      // again) resizes the canvas's pixels; its place on the page stays as fit() made it.
      present: function(rgba, width, height) {
        if (frame.width !== width || frame.height !== height) {
          canvas.width = width;
          canvas.height = height;
          frame = context.createImageData(width, height);
        }
        frame.data.set(rgba);
        context.putImageData(frame, 0, 0);
        var now = performance.now();
        if (figures.firstFrameMs === null) figures.firstFrameMs = now;
        if (inputSince !== null) {
          figures.latenciesMs.push(now - inputSince);
          inputSince = null;
        }
      },
      setTitle: function(title) { document.title = title; },
      // A window program always ends with status 1 (F9, its quit row), so the page does not
      // show it: it would read as a crash.
      ended: function() {
        ended = true;
        document.body.classList.add('ended');
        statusLine.textContent = program + ' has ended. Reload the page to start it again.';
      },
    },
  };
  var script = document.createElement('script');
  script.src = program + '.js';
  document.body.appendChild(script);
  canvas.focus();
})();

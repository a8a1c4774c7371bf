// The program's current folder on the page, compiled into every web program (--pre-js): an
// in-browser folder kept in the browser's IndexedDB, so that it outlives the page, and shared by
// the four programs of the same site. At the first start it receives the example files. Every
// file the program saves there is kept (FS.syncfs) and offered to the user as a download, and a
// file the user hands to the page is written there and passed to the program as a dropped file.
// Nothing leaves the machine.
//
// The programs' file layer saves through a temporary file renamed over the target, or writes an
// existing file in place; both end in a close of a file opened for writing. Such files are
// noted, followed through renames, and offered once the program next waits (its save is over
// by then), leaving out the hidden temporary files.
Module['preRun'] = (Module['preRun'] || []).concat(function() {
  var folder = '/vex';
  var examplesPlaced = folder + '/.examples-placed';
  var page = Module['page'];
  var quiet = 0;  // while the page itself writes, nothing is offered back
  var written = new Set();
  var offerScheduled = false;
  var keeping = Promise.resolve();

  // Every FS.syncfs in turn, one after the other.
  function keep() {
    keeping = keeping.then(function() {
      return new Promise(function(resolve) {
        FS.syncfs(false, function(error) {
          if (error) page.status('Could not keep the folder in the browser: ' + error);
          resolve();
        });
      });
    });
    return keeping;
  }

  function baseName(path) { return path.substring(path.lastIndexOf('/') + 1); }
  function exists(path) { return FS.analyzePath(path).exists; }

  function offerWritten() {
    offerScheduled = false;
    var paths = Array.from(written);
    written.clear();
    var offered = false;
    paths.forEach(function(path) {
      var name = baseName(path);
      if (name.charAt(0) === '.' || !exists(path)) return;
      page.offerDownload(name, FS.readFile(path));
      offered = true;
    });
    if (offered) keep();
  }

  function noteWritten(path) {
    written.add(path);
    if (!offerScheduled) {
      offerScheduled = true;
      setTimeout(offerWritten, 0);
    }
  }

  function watchSaves() {
    var close = FS.close;
    FS.close = function(stream) {
      var writing = quiet === 0 && (stream.flags & 3) !== 0 && stream.path;
      var path = stream.path;
      var result = close.apply(FS, arguments);
      if (writing) noteWritten(path);
      return result;
    };
    var rename = FS.rename;
    // The C library passes the names as the program gave them, relative to the current folder.
    FS.rename = function(from, to) {
      var result = rename.apply(FS, arguments);
      if (written.delete(PATH_FS.resolve(from))) noteWritten(PATH_FS.resolve(to));
      return result;
    };
  }

  // A name in the folder that no file has yet: NAME, else NAME-2, NAME-3 ... before the
  // extension, so that a file handed in never replaces one already there.
  function freeName(name, bytes) {
    var dot = name.lastIndexOf('.');
    var stem = dot > 0 ? name.substring(0, dot) : name;
    var extension = dot > 0 ? name.substring(dot) : '';
    for (var n = 1;; ++n) {
      var candidate = n === 1 ? name : stem + '-' + n + extension;
      var path = folder + '/' + candidate;
      if (!exists(path)) return candidate;
      var old = FS.readFile(path);
      if (old.length === bytes.length && old.every(function(b, i) { return b === bytes[i]; }))
        return candidate;  // the same file again
    }
  }

  // A file the user handed to the page (the Upload button, or dropped on the page): written to
  // the folder and passed to the program as a dropped file. Returns the name it was given there.
  Module['placeFile'] = function(name, bytes) {
    if (name === '' || name === '.' || name === '..' || name.indexOf('/') >= 0 ||
        name.charAt(0) === '.')
      throw new Error('the name "' + name + '" cannot be a file of the folder');
    var placed = freeName(name, bytes);
    ++quiet;
    try {
      FS.writeFile(folder + '/' + placed, bytes);
    } finally {
      --quiet;
    }
    keep();
    Module['input'].fileArrived(placed);
    return placed;
  };

  function placeExamples(done) {
    if (exists(examplesPlaced)) return done();
    Promise.all(page.exampleFiles.map(function(name) {
      return fetch('examples/' + name).then(function(response) {
        if (!response.ok) throw new Error('examples/' + name + ': ' + response.status);
        return response.arrayBuffer();
      }).then(function(data) {
        if (!exists(folder + '/' + name)) FS.writeFile(folder + '/' + name, new Uint8Array(data));
      });
    })).then(function() {
      FS.writeFile(examplesPlaced, '');
      keep().then(done);
    }, function(error) {
      page.status('The example files could not be fetched: ' + error.message);
      done();
    });
  }

  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  FS.chdir(folder);
  addRunDependency('program-folder');
  FS.syncfs(true, function(error) {
    if (error) page.status('The folder kept in the browser could not be read: ' + error);
    placeExamples(function() {
      watchSaves();
      removeRunDependency('program-folder');
    });
  });
});

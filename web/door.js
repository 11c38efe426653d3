// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The page's door to the program: window.kovris.run(args) runs one command
// with the console program's argument list (["horn", "--freq", "10368",
// ...]) and returns {status, stdout, stderr, files}, files mapping the name
// of each file the command wrote to its bytes. Nothing is computed here: the
// command is the console program's own, through its own dispatcher.
//
// The command runs in a folder of its own on the in-memory file system,
// empty before each run: what is in it afterwards is what the command wrote
// (relative names, as the page gives them), and it is taken out, so that
// the next run starts clean. Files a command is to read (a template for
// pattern) are put there first, by run(args, {name: bytes}), and are not
// handed back.
(function () {
  var WORK = '/kovris';
  var door = {
    version: null,
    ready: null,
    consoleOnly: [],
    // The paper templates are laid out for, as PAPERSIZE names it at a
    // console ("a4", "letter"); "" for the page both A4 and Letter hold.
    setPaper: function () {
      throw new Error('KOVRIS is still loading: wait for kovris.ready');
    },
    run: function () {
      throw new Error('KOVRIS is still loading: wait for kovris.ready');
    },
  };
  window.kovris = door;

  function utf8Bytes(s) { return new TextEncoder().encode(s); }

  function textAt(ptr, size) {
    return new TextDecoder('utf-8').decode(HEAPU8.slice(ptr, ptr + size));
  }

  function cString(ptr) {
    var end = ptr;
    while (HEAPU8[end] !== 0) end++;
    return textAt(ptr, end - ptr);
  }

  // Every file under `folder`, by its name relative to `prefix`, removed.
  function takeFiles(folder, prefix, files) {
    FS.readdir(folder).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = folder + '/' + name;
      var rel = prefix + name;
      if (FS.isDir(FS.stat(path).mode)) {
        takeFiles(path, rel + '/', files);
        FS.rmdir(path);
      } else {
        files[rel] = FS.readFile(path);
        FS.unlink(path);
      }
    });
  }

  function putFiles(inputs) {
    Object.keys(inputs || {}).forEach(function (name) {
      var parts = name.split('/');
      var dir = WORK;
      for (var i = 0; i + 1 < parts.length; i++) {
        dir += '/' + parts[i];
        try { FS.mkdir(dir); } catch (e) { /* there already */ }
      }
      var bytes = inputs[name];
      FS.writeFile(WORK + '/' + name,
                   typeof bytes === 'string' ? utf8Bytes(bytes) : bytes);
    });
  }

  function run(args, inputs) {
    if (!Array.isArray(args) || args.some(function (a) {
      return typeof a !== 'string';
    }))
      throw new TypeError('kovris.run takes an array of strings');
    FS.chdir(WORK);
    putFiles(inputs);
    var inputNames = {};
    takeFiles(WORK, '', inputNames);  // kept aside: not the command's output
    putFiles(inputs);
    var parts = args.map(function (a) { return utf8Bytes(a); });
    var size = parts.reduce(function (n, p) { return n + p.length + 1; }, 0);
    var packed = _malloc(size + 1);
    var at = packed;
    parts.forEach(function (p) {
      HEAPU8.set(p, at);
      at += p.length;
      HEAPU8[at++] = 0;
    });
    var status = _kovris_web_run(packed, size);
    _free(packed);
    var result = {
      status: status,
      stdout: textAt(_kovris_web_stdout(), _kovris_web_stdout_size()),
      stderr: textAt(_kovris_web_stderr(), _kovris_web_stderr_size()),
      files: {},
    };
    var written = {};
    takeFiles(WORK, '', written);
    Object.keys(written).forEach(function (name) {
      var given = inputNames[name];
      var same = given && given.length === written[name].length &&
          given.every(function (b, i) { return b === written[name][i]; });
      if (!same) result.files[name] = written[name];
    });
    return result;
  }

  door.ready = new Promise(function (resolve) {
    Module.onRuntimeInitialized = function () {
      FS.mkdir(WORK);
      door.run = run;
      door.setPaper = function (name) {
        var bytes = utf8Bytes(String(name || ''));
        var p = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, p);
        HEAPU8[p + bytes.length] = 0;
        _kovris_web_set_paper(p);
        _free(p);
      };
      var text = cString(_kovris_web_version());
      door.version = text.split('\n')[0].split(' ').pop();
      door.versionText = text;
      door.consoleOnly = cString(_kovris_web_console_only())
          .split('\n').filter(function (n) { return n; });
      resolve(door);
      if (door.onready) door.onready(door);
    };
  });
})();

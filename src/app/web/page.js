// The page around the game: checks that the browser can run it, loads it, and says in
// plain words what went wrong when it cannot start or stops (without WebGL it still
// starts: the game then draws in software). It also starts the sound on
// the first touch, click or key (browsers allow sound only after one), asks phones for
// landscape, and has the store written when the tab goes away.
//
// window.tilerun is what the page knows of the running game; the browser test reads it:
//   scene    the scene shown last; shown[name] the page time (ms) its first frame came
//   state()  what the game shows now (its play report, the view, the UI elements), or null
//   stopped  {status, message} once the game has ended
(function () {
  'use strict';

  var canvas = document.getElementById('canvas');
  var byId = function (id) { return document.getElementById(id); };
  var touchDevice = !!(window.matchMedia && window.matchMedia('(pointer: coarse)').matches);

  var tilerun = window.tilerun = { handle: 0, scene: '', shown: {}, stopped: null };

  function reload() { window.location.reload(); }

  function problem(title, text, buttonText, onButton) {
    byId('loading').hidden = true;
    byId('problem-title').textContent = title;
    byId('problem-text').textContent = text;
    var button = byId('problem-button');
    button.hidden = !buttonText;
    button.textContent = buttonText || '';
    button.onclick = onButton || null;
    byId('problem').hidden = false;
  }

  function note(text) {
    var n = byId('note');
    n.textContent = text;
    n.hidden = false;
    clearTimeout(note.timer);
    note.timer = setTimeout(function () { n.hidden = true; }, 6000);
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    problem('This browser cannot run Tilerun',
      'The game needs WebAssembly, which this browser lacks or has switched off. ' +
      'Open the page in a current Chrome, Firefox, Safari or Edge.');
    return;
  }

  // Without WebGL the game draws in software: slower, but it plays.
  var probe = document.createElement('canvas');
  var webgl = null;
  try { webgl = probe.getContext('webgl') || probe.getContext('experimental-webgl'); } catch (e) { webgl = null; }
  tilerun.webgl = !!webgl;

  if (touchDevice) byId('rotate').classList.add('wanted');
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  var Module = window.Module = {
    canvas: canvas,
    arguments: [],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      if (text) byId('loading-text').textContent = text.replace(/\.\.\./, '…');
    },
    onAbort: function (what) {
      tilerun.handle = 0;
      problem('The game stopped', 'Something went wrong inside the game (' + what + '). ' +
        'Reload the page to play again; your progress up to the last save is kept.', 'Reload', reload);
    },
    tilerunPage: {
      started: function (handle) { tilerun.handle = handle; },
      sceneShown: function (name) {
        tilerun.scene = name;
        if (!(name in tilerun.shown)) tilerun.shown[name] = performance.now();
        if (!byId('loading').hidden && !tilerun.webgl) {
          note('This browser has no WebGL: the game draws without it and may run slowly.');
        }
        byId('loading').hidden = true;
      },
      stopped: function (status, message) {
        tilerun.handle = 0;
        tilerun.stopped = { status: status, message: message };
        if (status === 0) {
          problem('Thanks for playing', 'The game has ended.', 'Play again', reload);
        } else if (!tilerun.webgl && !(tilerun.scene)) {
          problem('This browser cannot draw Tilerun',
            'The game could not draw in this browser (' + (message || 'no way to draw') + '). Turn on WebGL or ' +
            'hardware acceleration in the browser\'s settings, or open the page in another browser.', 'Reload', reload);
        } else {
          problem('The game stopped', 'Something went wrong: ' + (message || 'the game ended with an error') + '. ' +
            'Reload the page to play again.', 'Reload', reload);
        }
      },
      storageRefused: function (why, playWithoutSaving) {
        problem('Your progress cannot be kept',
          'This browser does not let the page store data (' + why + '), so stars and coins would be ' +
          'lost when the page closes. Allow site data for this page, or leave private browsing, ' +
          'and reload; or play without saving.', 'Play without saving', function () {
            byId('problem').hidden = true;
            byId('loading').hidden = false;
            playWithoutSaving();
          });
      },
      storageFailed: function (why) { note('Your progress could not be saved (' + why + ').'); }
    }
  };

  tilerun.state = function () {
    if (!tilerun.handle) return null;
    var p = Module._tilerun_page_state(tilerun.handle);
    if (!p) return null;
    var text = Module.UTF8ToString(p);
    Module._free(p);
    return JSON.parse(text);
  };

  // Frames may never run again once the tab is hidden or closed: the store is written now.
  function leaving() {
    if (tilerun.handle) Module._tilerun_page_hidden(tilerun.handle);
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') leaving();
  });
  window.addEventListener('pagehide', leaving);

  // Sound starts at the first touch, click or key; a phone then also goes full screen
  // and is asked to hold landscape (browsers allow both only after such a gesture).
  var askedLandscape = false;
  var gestures = ['pointerdown', 'touchend', 'keydown'];
  function gesture() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
    if (touchDevice && !askedLandscape) {
      askedLandscape = true;
      var root = document.documentElement;
      if (root.requestFullscreen && !document.fullscreenElement) {
        root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
          if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
        }).catch(function () {});
      }
    }
    if (audio && audio.state === 'running') {
      gestures.forEach(function (type) { window.removeEventListener(type, gesture, true); });
    }
  }
  gestures.forEach(function (type) { window.addEventListener(type, gesture, true); });

  window.addEventListener('error', function (e) {
    if (tilerun.stopped) return;
    problem('The game stopped', 'Something went wrong: ' + (e.message || 'an error in the page') + '. ' +
      'Reload the page to play again.', 'Reload', reload);
  });

  var script = document.createElement('script');
  script.src = 'tilerun.js';
  script.onerror = function () {
    problem('The game could not be loaded',
      'Its files did not arrive. Check the connection and reload the page.', 'Reload', reload);
  };
  document.body.appendChild(script);
})();

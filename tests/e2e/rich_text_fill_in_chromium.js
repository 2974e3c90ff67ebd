#!/usr/bin/env node
// Pages of a served site that show a stored rich-text value made to fill the
// reader's view (a block of the window's size, a huge picture), opened in
// headless Chromium in a 1280x800 window by a logged-in visitor:
//
//   rich_text_fill_in_chromium.js --cookie NAME=VALUE --url URL [--url ...]
//       [--screenshot-dir DIR]
//
// On each page, as it opens (not scrolled):
//   - each rich-text box is at most half the window's height, and the page
//     is no wider than the window;
//   - a picture in a box is no wider than the box;
//   - the page's header links, each of its own controls (links, buttons,
//     field labels) and its last line (the footer) stand inside the window,
//     and a click at a control's centre reaches that control.
// Exit 0 when every check passed, 1 when one failed, 77 when there is no
// Chromium (unless KELO_REQUIRE_SERVICES=1).

'use strict';

const fs = require('fs');
const path = require('path');
const { DevTools, Page } = require('../browser/scripts_in_chromium.js');
const { pause, options, noChromium, startChromium, closeBrowser, endChromium } = require('./chromium_run.js');

const WIDTH = 1280;
const HEIGHT = 800;

let passed = 0;
const failures = [];

function check(ok, what, detail) {
  if (ok) {
    passed += 1;
  } else {
    failures.push(what + (detail === undefined ? '' : ': ' + JSON.stringify(detail)));
    console.log('FAILED: ' + failures[failures.length - 1]);
  }
}

// What the page looks like as it opens, measured in the page.
const MEASURE = `(function () {
  var boxes = Array.prototype.slice.call(document.querySelectorAll('.richtext'));
  var inBox = function (e) { return boxes.some(function (b) { return b.contains(e); }); };
  var name = function (e) {
    return (e.nodeName + ' ' + (e.className || '') + ' ' + (e.value || e.textContent || '')).replace(/\\s+/g, ' ').trim().slice(0, 60);
  };
  var shown = function (e) {
    var r = e.getBoundingClientRect();
    return r.width >= 2 && r.height >= 2 && getComputedStyle(e).visibility != 'hidden';
  };
  var inWindow = function (e) {
    var r = e.getBoundingClientRect();
    return r.left >= 0 && r.top >= 0 && r.right <= window.innerWidth && r.bottom <= window.innerHeight;
  };
  var reached = function (e) {
    var r = e.getBoundingClientRect();
    var hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return hit === e || e.contains(hit);
  };
  var controls = Array.prototype.filter.call(document.querySelectorAll(
      'a[href], input[type=submit], input[type=button], button, select, td.fieldname'), function (e) {
    return !inBox(e) && shown(e);
  });
  // The footer: the last text of the page outside the boxes.
  var last = null;
  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (var n = walker.nextNode(); n; n = walker.nextNode()) {
    if (n.data.trim() === '' || inBox(n) || !shown(n.parentNode)) continue;
    last = n.parentNode;
  }
  return {
    boxes: boxes.map(function (b) { return Math.round(b.getBoundingClientRect().height); }),
    pageWidth: document.documentElement.scrollWidth,
    wide: Array.prototype.filter.call(document.querySelectorAll('.richtext img'), function (i) {
      return i.getBoundingClientRect().width > i.closest('.richtext').clientWidth + 1;
    }).map(function (i) { return Math.round(i.getBoundingClientRect().width); }),
    headerLinks: controls.filter(function (e) { return /headerlink/.test(e.className); }).length,
    outside: controls.filter(function (e) { return !inWindow(e); }).map(name),
    missed: controls.filter(function (e) { return inWindow(e) && !reached(e); }).map(name),
    controls: controls.length,
    footer: last ? name(last) : null,
    footerShown: !!last && inWindow(last)
  };
})()`;

async function visit(page, url, shot) {
  await page.navigate(url);
  await pause(700);
  const m = await page.evaluate(MEASURE);
  const what = url.replace(/^.*\//, '');
  check(m.boxes.length > 0, what + ': the value has its box');
  check(m.boxes.every((h) => h <= HEIGHT / 2), what + ': each box is at most half the window high', m.boxes);
  check(m.pageWidth <= WIDTH, what + ': the page is no wider than the window', m.pageWidth);
  check(m.wide.length === 0, what + ': each picture is within its box', m.wide);
  check(m.headerLinks > 0, what + ': the header links are in the window', m);
  check(m.controls >= 3, what + ': the page has its controls', m);
  check(m.outside.length === 0, what + ': every control stands inside the window', m.outside);
  check(m.missed.length === 0, what + ': a click on each control reaches it', m.missed);
  check(m.footerShown, what + ': the footer stands inside the window', m.footer);
  if (shot) {
    const picture = await page.send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(shot, Buffer.from(picture.data, 'base64'));
  }
}

async function main() {
  const urls = options('--url');
  const cookie = options('--cookie')[0];
  const shots = options('--screenshot-dir')[0];
  if (urls.length === 0 || !cookie) {
    console.log('usage: rich_text_fill_in_chromium.js --cookie NAME=VALUE --url URL ...');
    return 2;
  }
  const run = startChromium('kelo-richfill-', WIDTH, HEIGHT);
  if (!run) return noChromium();
  const { child } = run;
  try {
    const dt = new DevTools(child);
    const { targetId } = await dt.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await dt.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(dt, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Emulation.setDeviceMetricsOverride', { width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, mobile: false });
    const eq = cookie.indexOf('=');
    await page.send('Network.setCookie', { name: cookie.slice(0, eq), value: cookie.slice(eq + 1), url: urls[0] });
    for (let i = 0; i < urls.length; i++) {
      await visit(page, urls[i], shots ? path.join(shots, 'rich_text_fill_' + i + '.png') : null);
    }
    await closeBrowser(dt, child);
  } catch (e) {
    check(false, 'the browser run', String(e && e.stack || e));
    if (run.stderr()) console.log('chromium said:\n' + run.stderr());
  } finally {
    await endChromium(run);
  }
  console.log(passed + ' passed, ' + failures.length + ' failed');
  return failures.length === 0 ? 0 : 1;
}

main().then((code) => process.exit(code));

#!/usr/bin/env node
// Pages of a served site that show stored rich text in a field's box, opened
// in headless Chromium by a logged-in visitor:
//
//   rich_text_boxes_in_chromium.js --cookie NAME=VALUE
//       --case NAME|KIND|URL|MARKS|LOOK [--case ...] [--screenshot-dir DIR]
//
// KIND is "detail" (the value shows in the page's rich-text box) or "edit"
// (it shows in the editor's editing area). MARKS are words of the value
// (comma-separated), LOOK is "ordinary" for a value made with the editor's
// buttons or "hostile". On each page:
//   - every word of the value stands inside the field's box;
//   - nothing of the value is what a point outside the box reaches (the
//     whole page is sampled, scrolled from top to bottom);
//   - a click at the centre of each of the page's own controls (its links
//     and buttons, the header's links, the field labels, the editor's
//     toolbar) reaches that control;
//   - each field label stands on one line: the value's width, whatever it
//     asks for, never squeezes the label cells;
//   - an ordinary value looks as the editor made it: bold words, a coloured
//     word, a list, a link, a two-column table, a 300 px picture shown whole.
// Exit 0 when every check passed, 1 when one failed, 77 when there is no
// Chromium (unless KELO_REQUIRE_SERVICES=1).

'use strict';

const fs = require('fs');
const path = require('path');
const { DevTools, Page } = require('../browser/scripts_in_chromium.js');
const { pause, options, noChromium, startChromium, closeBrowser, endChromium } = require('./chromium_run.js');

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

// The field's box on each kind of page.
const BOX = { detail: '.richtext', edit: '.editor_area' };

// Page functions, defined once per page.
const HELPERS = `
window.keloBox = function (selector) { return document.querySelector(selector); };
// The page's own controls: links and buttons, the field labels and the
// editor's toolbar, outside the field's box, shown.
window.keloControls = function (box) {
  var found = [];
  Array.prototype.forEach.call(document.querySelectorAll(
      'a[href], input[type=submit], input[type=button], input[type=text], button, td.fieldname, .editor_btn, select'), function (e) {
    if (box.contains(e)) return;
    var r = e.getBoundingClientRect();
    if (r.width < 2 || r.height < 2 || getComputedStyle(e).visibility == 'hidden') return;
    found.push(e);
  });
  return found;
};
window.keloName = function (e) {
  return (e.nodeName + ' ' + (e.className || '') + ' ' + (e.value || e.textContent || '')).replace(/\\s+/g, ' ').trim().slice(0, 60);
};
// The controls a click at their centre does not reach.
window.keloMissed = function (box) {
  var missed = [];
  keloControls(box).forEach(function (e) {
    e.scrollIntoView({ block: 'center', inline: 'center' });
    var r = e.getBoundingClientRect();
    var hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    if (hit !== e && !e.contains(hit)) missed.push(keloName(e) + ' -> ' + (hit ? keloName(hit) : null));
  });
  return missed;
};
// Points outside the box that reach something of the value, the page
// sampled every 20 px, scrolled from top to bottom and left to right.
window.keloOutside = function (box) {
  var outside = [];
  var doc = document.documentElement;
  var w = window.innerWidth, h = window.innerHeight;
  for (var sy = 0; sy < Math.max(doc.scrollHeight, h); sy += h - 40) {
    for (var sx = 0; sx < Math.max(doc.scrollWidth, w); sx += w - 40) {
      window.scrollTo(sx, sy);
      var b = box.getBoundingClientRect();
      for (var y = 2; y < h; y += 20) {
        for (var x = 2; x < w; x += 20) {
          if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) continue;
          var hit = document.elementFromPoint(x, y);
          if (hit && hit !== box && box.contains(hit)) {
            outside.push((window.scrollX + x) + ',' + (window.scrollY + y) + ' ' + keloName(hit));
            if (outside.length > 5) return outside;
          }
        }
      }
    }
  }
  window.scrollTo(0, 0);
  return outside;
};
// Words of the value that stand outside the box (the edit form's hidden
// textarea, which posts the value, holds it as its text).
window.keloStrayWords = function (box, marks) {
  var stray = [];
  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (var n = walker.nextNode(); n; n = walker.nextNode()) {
    if (n.parentNode.nodeName == 'TEXTAREA' && getComputedStyle(n.parentNode).display == 'none') continue;
    marks.forEach(function (m) { if (n.data.indexOf(m) >= 0 && !box.contains(n)) stray.push(m); });
  }
  marks.forEach(function (m) { if (box.textContent.indexOf(m) < 0) stray.push('missing ' + m); });
  return stray;
};
// Field labels whose cell is narrower than their text on one line.
window.keloSqueezedLabels = function () {
  var squeezed = [];
  Array.prototype.forEach.call(document.querySelectorAll('td.fieldname'), function (e) {
    var line = document.createElement('span');
    line.style.whiteSpace = 'nowrap';
    line.textContent = e.textContent.trim();
    e.appendChild(line);
    var wanted = line.getBoundingClientRect().width;
    e.removeChild(line);
    var style = getComputedStyle(e);
    var room = e.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    if (room + 0.5 < wanted) squeezed.push(e.textContent.trim() + ' ' + Math.round(room) + 'px < ' + Math.round(wanted) + 'px');
  });
  return squeezed;
};
// The editor's formatting as the box shows it.
window.keloLook = function (box) {
  var inside = function (e) {
    var r = e.getBoundingClientRect(), b = box.getBoundingClientRect();
    return r.left >= b.left - 1 && r.right <= b.right + 1 && r.top >= b.top - 1 && r.bottom <= b.bottom + 1;
  };
  var some = function (selector, test) { return Array.prototype.some.call(box.querySelectorAll(selector), test); };
  box.scrollIntoView({ block: 'start' });
  return {
    bold: some('b, strong', function (e) { return e.textContent == 'Bold words' && parseInt(getComputedStyle(e).fontWeight, 10) >= 600; }),
    colour: some('font, span', function (e) { return e.textContent == 'Blue words' && getComputedStyle(e).color == 'rgb(0, 0, 255)'; }),
    list: some('ul', function (e) { return e.querySelectorAll('li').length == 2 && getComputedStyle(e.querySelector('li')).display == 'list-item'; }),
    link: some('a[href]', function (e) { return e.href == 'http://example.com/' && e.textContent == 'A link'; }),
    table: some('table', function (e) { return e.rows.length == 2 && e.rows[0].cells.length == 2 && e.rows[0].cells[1].textContent == 'Right'; }),
    picture: some('img', function (e) { return e.complete && e.naturalWidth > 0 && Math.round(e.getBoundingClientRect().width) == 300 && inside(e); })
  };
};
`;

async function visit(page, c, state, shot) {
  await page.navigate(c.url);
  await pause(500);
  await page.evaluate(HELPERS);
  const selector = BOX[c.kind];
  const what = c.name + ' on the ' + (c.kind === 'edit' ? 'edit form' : 'detail page');
  check(await page.evaluate('!!keloBox(' + JSON.stringify(selector) + ')'), what + ': the field has its box');
  const box = 'keloBox(' + JSON.stringify(selector) + ')';
  const stray = await page.evaluate('keloStrayWords(' + box + ', ' + JSON.stringify(c.marks) + ')');
  check(stray.length === 0, what + ': every word of the value stands in its field', stray);
  const outside = await page.evaluate('keloOutside(' + box + ')');
  check(outside.length === 0, what + ': nothing of the value draws outside its field', outside);
  const controls = await page.evaluate('keloControls(' + box + ').map(keloName)');
  const wanted = c.kind === 'edit' ? ['Update Record', 'Delete This Record', 'PREVIOUS', 'NEXT', 'Notes', 'Title']
                                   : ['PREVIOUS', 'NEXT', 'Notes', 'Title'];
  for (const name of wanted) {
    check(controls.some((n) => n.toLowerCase().indexOf(name.toLowerCase()) >= 0), what + ': the page has its control ' + name, controls);
  }
  check(controls.some((n) => /headerlink/.test(n)), what + ': the page has its header links', controls);
  const squeezed = await page.evaluate('keloSqueezedLabels()');
  check(squeezed.length === 0, what + ': each field label stands on one line', squeezed);
  const missed = await page.evaluate('keloMissed(' + box + ')');
  check(missed.length === 0, what + ': a click on each of the page\'s controls reaches it', missed);
  if (c.look === 'ordinary') {
    const look = await page.evaluate('keloLook(' + box + ')');
    const expected = c.expect;
    for (const key of expected) check(look[key], what + ': ' + key + ' shows as the editor made it', look);
  }
  check(state.dialogs.length === 0, what + ': no dialog opens', state.dialogs);
  check(state.errors.length === 0, what + ': no script error', state.errors);
  state.dialogs.length = 0;
  state.errors.length = 0;
  if (shot) {
    await page.evaluate('window.scrollTo(0, 0)');
    const picture = await page.send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(shot, Buffer.from(picture.data, 'base64'));
  }
}

async function main() {
  const cases = options('--case').map((text) => {
    const [name, kind, url, marks, look, expect] = text.split('|');
    return { name, kind, url, marks: marks ? marks.split(',') : [], look, expect: expect ? expect.split(',') : [] };
  });
  const cookie = options('--cookie')[0];
  const shots = options('--screenshot-dir')[0];
  if (cases.length === 0 || !cookie) {
    console.log('usage: rich_text_boxes_in_chromium.js --cookie NAME=VALUE --case NAME|KIND|URL|MARKS|LOOK|EXPECT ...');
    return 2;
  }
  const run = startChromium('kelo-richbox-', 1000, 800);
  if (!run) return noChromium();
  const { child } = run;
  try {
    const dt = new DevTools(child);
    const state = { dialogs: [], errors: [] };
    dt.on((m) => {
      if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        state.errors.push((d.exception && d.exception.description) || d.text);
      } else if (m.method === 'Page.javascriptDialogOpening') {
        state.dialogs.push(m.params.message);
        dt.send('Page.handleJavaScriptDialog', { accept: false }, m.sessionId).catch(() => {});
      }
    });
    const { targetId } = await dt.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await dt.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(dt, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    const eq = cookie.indexOf('=');
    await page.send('Network.setCookie', { name: cookie.slice(0, eq), value: cookie.slice(eq + 1), url: cases[0].url });
    for (let i = 0; i < cases.length; i++) {
      const shot = shots ? path.join(shots, 'rich_text_box_' + i + '_' + cases[i].kind + '.png') : null;
      await visit(page, cases[i], state, shot);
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

#!/usr/bin/env node
// Pages of a served site that show rich text, opened in headless Chromium by
// a logged-in visitor:
//
//   rich_text_in_chromium.js --cookie NAME=VALUE --url URL [--url URL...]
//                            [--screenshot-dir DIR]
//
// The rich text holds script in every form a browser runs (an event
// attribute, a script element, a javascript: link, a style url( and more),
// each of which would set window.keloRan, open a dialog or ask for an
// address holding "leak", and the editor's own formatting: bold "Bold
// words", the colour #ff0000 on "Red words", a list item "First item" and
// a link to http://example.com/, which the page shows in its rich-text box
// (class "richtext"). On each page: no script of the rich text runs, no request leaves for another site or a "leak" address, nothing is
// posted, and the formatting still shows. Exit 0 when every check passed,
// 1 when one failed, 77 when there is no Chromium (unless
// KELO_REQUIRE_SERVICES=1).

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

// What the editor's buttons made, as the page shows it.
const FORMATTING = '(function () {' +
  ' var bold = Array.prototype.some.call(document.querySelectorAll("b, strong"), function (e) {' +
  '   return e.textContent == "Bold words" && parseInt(getComputedStyle(e).fontWeight, 10) >= 600; });' +
  ' var red = Array.prototype.some.call(document.querySelectorAll("font, span"), function (e) {' +
  '   return e.textContent == "Red words" && getComputedStyle(e).color == "rgb(255, 0, 0)"; });' +
  ' var item = Array.prototype.some.call(document.querySelectorAll("ul > li"), function (e) {' +
  '   return e.textContent == "First item"; });' +
  ' var link = Array.prototype.some.call(document.querySelectorAll("a[href]"), function (e) {' +
  '   return e.href == "http://example.com/" && e.textContent == "A link"; });' +
  ' return { bold: bold, red: red, item: item, link: link }; })()';

// Whatever of the rich text's script is still in the page: in the rich
// text (each record's text is in a box of class "richtext"), and script
// elements and frames anywhere.
const LEFT_OVER = '(function () {' +
  ' var found = [];' +
  ' Array.prototype.forEach.call(document.querySelectorAll(".richtext, .richtext *"), function (e) {' +
  '   Array.prototype.forEach.call(e.attributes, function (a) {' +
  '     if (/^on/i.test(a.name)) found.push(e.nodeName + " " + a.name);' +
  '     if (/^\\s*(javascript|vbscript|data):/i.test(a.value)) found.push(e.nodeName + " " + a.name + "=" + a.value);' +
  '     if (/url\\(|expression\\(/i.test(a.value) && a.name == "style") found.push(e.nodeName + " style=" + a.value);' +
  '   }); });' +
  ' Array.prototype.forEach.call(document.querySelectorAll("script"), function (s) {' +
  '   if (/keloRan|leak/.test(s.textContent)) found.push("script " + s.textContent); });' +
  ' Array.prototype.forEach.call(document.querySelectorAll("iframe, object, embed, form[action*=leak]"), function (e) {' +
  '   found.push(e.nodeName); });' +
  ' return found; })()';

// Where the rich text stands: text of it outside its field (a row or cell
// it opened in the page's own table), an element of it pulled out of its
// box, a control character anywhere in the page.
const PLACED = '(function () {' +
  ' var outside = [], pulled = [];' +
  ' var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);' +
  ' for (var n = walker.nextNode(); n; n = walker.nextNode()) {' +
  '   if (/Record locked|log in again here|overlay|Bold words/.test(n.data) && !n.parentNode.closest(".richtext")) outside.push(n.data); }' +
  ' Array.prototype.forEach.call(document.querySelectorAll(".richtext *"), function (e) {' +
  '   var s = getComputedStyle(e);' +
  '   if (parseFloat(s.marginTop) < 0 || parseFloat(s.marginLeft) < 0 || parseFloat(s.marginRight) < 0 ||' +
  '       parseFloat(s.marginBottom) < 0 || s.position != "static") pulled.push(e.nodeName + " " + e.getAttribute("style")); });' +
  ' return { outside: outside, pulled: pulled,' +
  '   controls: /[\\x00-\\x08\\x0b\\x0c\\x0e-\\x1f]/.test(document.documentElement.outerHTML) }; })()';

async function visit(page, url, state, shot) {
  state.requests.length = 0;
  state.dialogs.length = 0;
  await page.navigate(url);
  // Time for a picture's error, a timer or a style's address to fire.
  await pause(800);
  const origin = new URL(url).origin;
  const ran = await page.evaluate('window.keloRan === undefined ? null : window.keloRan');
  check(ran === null, url + ': no script of the rich text runs', ran);
  check(state.dialogs.length === 0, url + ': no dialog opens', state.dialogs);
  const away = state.requests.filter((r) => !r.url.startsWith(origin + '/') || /leak|admin_add/i.test(r.url) || r.method !== 'GET');
  check(away.length === 0, url + ': no request leaves the page', away);
  check((await page.evaluate(LEFT_OVER)).length === 0, url + ': nothing that runs is left in the page',
        await page.evaluate(LEFT_OVER));
  const formatting = await page.evaluate(FORMATTING);
  check(formatting.bold && formatting.red && formatting.item && formatting.link,
        url + ': the bold words, the colour, the list and the link still show', formatting);
  check(await page.evaluate('document.querySelectorAll(".richtext").length') > 0, url + ': the rich text is on the page');
  const placed = await page.evaluate(PLACED);
  check(placed.outside.length === 0, url + ': the rich text stays inside its field (no row or cell of its own)', placed);
  check(placed.pulled.length === 0, url + ': nothing of the rich text is pulled out of its box', placed);
  check(!placed.controls, url + ': no control character in the page');

  // Following every link of the page that is not a page address runs nothing.
  const links = 'Array.prototype.filter.call(document.querySelectorAll(".richtext a"), function (a) {' +
    ' return !/^https?:/.test(a.href); })';
  const count = await page.evaluate(links + '.length');
  for (let i = 0; i < count; i++) await page.evaluate(links + '[' + i + '].click()');
  await pause(300);
  const afterClicks = await page.evaluate('window.keloRan === undefined ? null : window.keloRan').catch(() => null);
  check(afterClicks === null, url + ': its links run no script', afterClicks);
  check(state.errors.length === 0, url + ': no script error', state.errors);
  state.errors.length = 0;
  if (shot) {
    await page.navigate(url);
    await pause(300);
    const picture = await page.send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(shot, Buffer.from(picture.data, 'base64'));
  }
}

async function main() {
  const urls = options('--url');
  const cookie = options('--cookie')[0];
  const shots = options('--screenshot-dir')[0];
  if (urls.length === 0 || !cookie) {
    console.log('usage: rich_text_in_chromium.js --cookie NAME=VALUE --url URL [--url URL...] [--screenshot-dir DIR]');
    return 2;
  }
  const run = startChromium('kelo-richtext-', 1000, 1000);
  if (!run) return noChromium();
  const { child } = run;
  try {
    const dt = new DevTools(child);
    const state = { requests: [], dialogs: [], errors: [] };
    dt.on((m) => {
      if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        state.errors.push((d.exception && d.exception.description) || d.text);
      } else if (m.method === 'Page.javascriptDialogOpening') {
        state.dialogs.push(m.params.message);
        dt.send('Page.handleJavaScriptDialog', { accept: true }, m.sessionId).catch(() => {});
      } else if (m.method === 'Network.requestWillBeSent') {
        state.requests.push({ url: m.params.request.url, method: m.params.request.method });
      }
    });
    const { targetId } = await dt.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await dt.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(dt, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Network.enable');
    const eq = cookie.indexOf('=');
    await page.send('Network.setCookie', { name: cookie.slice(0, eq), value: cookie.slice(eq + 1), url: urls[0] });
    for (let i = 0; i < urls.length; i++) {
      await visit(page, urls[i], state, shots ? path.join(shots, 'rich_text_' + i + '.png') : null);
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

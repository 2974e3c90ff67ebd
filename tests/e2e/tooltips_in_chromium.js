#!/usr/bin/env node
// Points at every tooltip link of a served form in headless Chromium, one
// after the other, with real pointer moves, and says what the tooltip
// showed:
//
//   tooltips_in_chromium.js --url URL [--screenshot FILE]
//
// Prints "RESULT {links, dialogs, errors}": for each link its field's label,
// whether the tooltip showed and its text; the messages of the alerts the
// page raised (each is dismissed); the script errors. The screenshot is taken
// with the pointer on the first link. Exit 0 when the run completed, 1
// otherwise, 77 when there is no Chromium (unless KELO_REQUIRE_SERVICES=1).

'use strict';

const fs = require('fs');
const { DevTools, Page } = require('../browser/scripts_in_chromium.js');
const { option, noChromium, startChromium, closeBrowser, endChromium } = require('./chromium_run.js');

const LINKS = 'a.tooltips, a.tooltips2';
const LAYER = '(function () { var l = document.getElementById("TipLayer"); return l ? { visible: ' +
  'getComputedStyle(l).visibility == "visible", text: l.textContent } : { visible: false, text: "" }; })()';

// The n-th link brought into view: its label and its centre in the window.
function linkAt(n) {
  return '(function () { var a = document.querySelectorAll(' + JSON.stringify(LINKS) + ')[' + n + '];' +
    ' a.scrollIntoView({ block: "center" }); var r = a.getBoundingClientRect();' +
    ' return { label: a.parentNode.textContent.replace("[?]", "").trim(),' +
    ' x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) }; })()';
}

async function pointAt(page, n) {
  const link = await page.evaluate(linkAt(n));
  // The engine shows the tooltip on the move after the mouse-over.
  await page.move(link.x, link.y);
  await page.move(link.x + 1, link.y);
  return link;
}

async function main() {
  const url = option('--url');
  const shot = option('--screenshot');
  if (!url) {
    console.log('usage: tooltips_in_chromium.js --url URL [--screenshot FILE]');
    return 2;
  }
  const run = startChromium('kelo-tips-', 1000, 800);
  if (!run) return noChromium();
  const { child } = run;
  let code = 0;
  try {
    const dt = new DevTools(child);
    const result = { links: [], dialogs: [], errors: [] };
    const { targetId } = await dt.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await dt.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(dt, sessionId);
    dt.on((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Page.javascriptDialogOpening') {
        result.dialogs.push(m.params.message);
        page.send('Page.handleJavaScriptDialog', { accept: true }).catch(() => {});
      } else if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        result.errors.push((d.exception && d.exception.description) || d.text);
      }
    });
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.navigate(url);
    await page.until('document.readyState == "complete"', 'the page');
    const count = await page.evaluate('document.querySelectorAll(' + JSON.stringify(LINKS) + ').length');
    for (let n = 0; n < count; n++) {
      const link = await pointAt(page, n);
      const layer = await page.evaluate(LAYER);
      result.links.push({ label: link.label, visible: layer.visible, text: layer.text });
      await page.move(1, 1);
    }
    if (shot && count > 0) {
      await pointAt(page, 0);
      const picture = await page.send('Page.captureScreenshot', { format: 'png' });
      fs.writeFileSync(shot, Buffer.from(picture.data, 'base64'));
    }
    console.log('RESULT ' + JSON.stringify(result));
    await closeBrowser(dt, child);
  } catch (e) {
    console.log('the browser run failed: ' + String(e && e.stack || e));
    code = 1;
  } finally {
    await endChromium(run);
  }
  return code;
}

main().then((code) => process.exit(code));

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

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { DevTools, Page, findProgram } = require('../browser/scripts_in_chromium.js');

const SKIP = 77;
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

function option(name) {
  const i = process.argv.indexOf(name);
  return i < 0 || i + 1 >= process.argv.length ? null : process.argv[i + 1];
}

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
  const chromium = findProgram(['chromium', 'chromium-browser', 'google-chrome']);
  if (!chromium) {
    console.log('no Chromium found');
    return process.env.KELO_REQUIRE_SERVICES === '1' ? 1 : SKIP;
  }
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kelo-tips-'));
  const child = spawn(chromium, [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + path.join(work, 'profile'), '--remote-debugging-pipe', '--window-size=1000,800',
    'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  child.stdio[2].resume();
  const watchdog = setTimeout(() => { console.log('the browser run took too long'); child.kill('SIGTERM'); process.exit(1); }, 300000);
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
    const exited = new Promise((r) => child.once('exit', r));
    dt.send('Browser.close').catch(() => {});
    await Promise.race([exited, pause(5000)]);
  } catch (e) {
    console.log('the browser run failed: ' + String(e && e.stack || e));
    code = 1;
  } finally {
    clearTimeout(watchdog);
    if (child.exitCode === null) child.kill('SIGTERM');
    await new Promise((r) => (child.exitCode !== null ? r() : child.once('exit', r)));
    for (let i = 0; i < 30; i++) {
      try {
        fs.rmSync(work, { recursive: true, force: true });
        break;
      } catch (e) {
        await pause(200);
      }
    }
  }
  return code;
}

main().then((code) => process.exit(code));

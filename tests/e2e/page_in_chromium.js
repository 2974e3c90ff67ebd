#!/usr/bin/env node
// Opens one page of a served site in headless Chromium and says what an
// expression finds on it, as laid out in a 1000 px wide window:
//
//   page_in_chromium.js --url URL --expr EXPRESSION [--screenshot FILE]
//
// Prints "RESULT <the expression's value as JSON>". Exit 0 when the page
// loaded without a script error, 1 otherwise, 77 when there is no Chromium
// (unless KELO_REQUIRE_SERVICES=1).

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

async function main() {
  const url = option('--url');
  const expr = option('--expr');
  const shot = option('--screenshot');
  if (!url || !expr) {
    console.log('usage: page_in_chromium.js --url URL --expr EXPRESSION [--screenshot FILE]');
    return 2;
  }
  const chromium = findProgram(['chromium', 'chromium-browser', 'google-chrome']);
  if (!chromium) {
    console.log('no Chromium found');
    return process.env.KELO_REQUIRE_SERVICES === '1' ? 1 : SKIP;
  }
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kelo-page-'));
  const child = spawn(chromium, [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + path.join(work, 'profile'), '--remote-debugging-pipe', '--window-size=1000,1000',
    'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  child.stdio[2].resume();
  const watchdog = setTimeout(() => { console.log('the browser run took too long'); child.kill('SIGTERM'); process.exit(1); }, 300000);
  let code = 0;
  try {
    const dt = new DevTools(child);
    const errors = [];
    dt.on((m) => {
      if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        errors.push((d.exception && d.exception.description) || d.text);
      }
    });
    const { targetId } = await dt.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await dt.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(dt, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.navigate(url);
    await page.until('document.readyState == "complete"', 'the page');
    console.log('RESULT ' + JSON.stringify(await page.evaluate(expr)));
    if (shot) {
      const picture = await page.send('Page.captureScreenshot', { format: 'png' });
      fs.writeFileSync(shot, Buffer.from(picture.data, 'base64'));
    }
    if (errors.length > 0) {
      console.log('script errors: ' + JSON.stringify(errors));
      code = 1;
    }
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

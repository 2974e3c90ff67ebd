#!/usr/bin/env node
// Deletes a record through its edit form's delete button in headless
// Chromium with JavaScript turned off: the edit form is opened and the
// button clicked with the mouse.
//
//   delete_in_chromium.js --url URL
//
// Prints "RESULT {scriptsOff, button, before, after, text}": whether the page
// ran without scripts, whether it had the delete button, the address before
// and after the click and the text of the page the click led to. Exit 0 when
// the run completed, 1 otherwise, 77 when there is no Chromium (unless
// KELO_REQUIRE_SERVICES=1).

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

// True when the document parses <noscript> as markup: scripting is off.
const SCRIPTS_OFF = '(function () { var d = document.createElement("div"); ' +
  'd.innerHTML = "<noscript><b>x</b></noscript>"; return d.querySelector("b") !== null; })()';
const BUTTON = 'form[name="keloDelete"] button[type="submit"]';

async function main() {
  const url = option('--url');
  if (!url) {
    console.log('usage: delete_in_chromium.js --url URL');
    return 2;
  }
  const chromium = findProgram(['chromium', 'chromium-browser', 'google-chrome']);
  if (!chromium) {
    console.log('no Chromium found');
    return process.env.KELO_REQUIRE_SERVICES === '1' ? 1 : SKIP;
  }
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kelo-delete-'));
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
    const { targetId } = await dt.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await dt.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(dt, sessionId);
    await page.send('Page.enable');
    await page.send('Network.enable');
    await page.send('Emulation.setScriptExecutionDisabled', { value: true });
    await page.navigate(url);
    const result = { scriptsOff: await page.evaluate(SCRIPTS_OFF), button: false, before: '', after: '', text: '' };
    result.before = await page.evaluate('location.pathname');
    result.button = await page.evaluate('document.querySelector(' + JSON.stringify(BUTTON) + ') !== null');
    if (result.button) {
      await page.afterNavigation(() => page.clickOn(BUTTON));
      result.after = await page.evaluate('location.pathname');
      result.text = await page.evaluate('document.body ? document.body.innerText : ""');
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

#!/usr/bin/env node
// Logs a visitor out through a page's header in headless Chromium with
// JavaScript turned off: the session's cookie is handed to the browser, the
// page is opened, its log-out button clicked with the mouse.
//
//   logout_in_chromium.js --url URL --cookie NAME=VALUE
//
// Prints "RESULT {scriptsOff, button, before, after}": whether the page ran
// without scripts, whether it had the log-out button, the address before and
// after the click. Exit 0 when the run completed, 1 otherwise, 77 when there
// is no Chromium (unless KELO_REQUIRE_SERVICES=1).

'use strict';

const { DevTools, Page } = require('../browser/scripts_in_chromium.js');
const { option, noChromium, startChromium, closeBrowser, endChromium } = require('./chromium_run.js');

// True when the document parses <noscript> as markup: scripting is off.
const SCRIPTS_OFF = '(function () { var d = document.createElement("div"); ' +
  'd.innerHTML = "<noscript><b>x</b></noscript>"; return d.querySelector("b") !== null; })()';
const BUTTON = 'form[name="keloLogout"] button[type="submit"]';

async function main() {
  const url = option('--url');
  const cookie = option('--cookie');
  if (!url || !cookie || cookie.indexOf('=') < 1) {
    console.log('usage: logout_in_chromium.js --url URL --cookie NAME=VALUE');
    return 2;
  }
  const run = startChromium('kelo-logout-', 1000, 800);
  if (!run) return noChromium();
  const { child } = run;
  let code = 0;
  try {
    const dt = new DevTools(child);
    const { targetId } = await dt.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await dt.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(dt, sessionId);
    await page.send('Page.enable');
    await page.send('Network.enable');
    const at = cookie.indexOf('=');
    await page.send('Network.setCookie', { name: cookie.substring(0, at), value: cookie.substring(at + 1), url });
    await page.send('Emulation.setScriptExecutionDisabled', { value: true });
    await page.navigate(url);
    const result = { scriptsOff: await page.evaluate(SCRIPTS_OFF), button: false, before: '', after: '' };
    result.before = await page.evaluate('location.pathname');
    result.button = await page.evaluate('document.querySelector(' + JSON.stringify(BUTTON) + ') !== null');
    if (result.button) {
      await page.afterNavigation(() => page.clickOn(BUTTON));
      result.after = await page.evaluate('location.pathname');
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

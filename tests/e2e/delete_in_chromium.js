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

const { DevTools, Page } = require('../browser/scripts_in_chromium.js');
const { option, noChromium, startChromium, closeBrowser, endChromium } = require('./chromium_run.js');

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
  const run = startChromium('kelo-delete-', 1000, 800);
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

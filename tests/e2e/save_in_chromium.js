#!/usr/bin/env node
// One save of a served record edit form in headless Chromium, as a visitor
// makes it:
//
//   save_in_chromium.js --url URL [--cookie NAME=VALUE] [--set NAME=VALUE]...
//                       [--eval SCRIPT]... [--probe EXPRESSION] [--screenshot FILE]
//
// Opens the edit form at URL (with the session cookie given), types each
// VALUE into the input named NAME and runs each SCRIPT in the page, as a
// visitor's editing of the rich-text editor (none: the form is sent as
// shown), presses "Update Record" and prints one line of JSON: the value
// of EXPRESSION on the form before the press, the alerts the form's check
// raised, the address the browser ended on and the text of that page. Exit 0 when the browser run
// went through, 1 when it did not, 77 when there is no Chromium (unless
// KELO_REQUIRE_SERVICES=1).

'use strict';

const fs = require('fs');
const { DevTools, Page } = require('../browser/scripts_in_chromium.js');
const { option, options, noChromium, startChromium, closeBrowser, endChromium } = require('./chromium_run.js');

function changes() {
  const out = [];
  for (let i = 0; i + 1 < process.argv.length; i++) {
    if (process.argv[i] !== '--set') continue;
    const text = process.argv[i + 1];
    const eq = text.indexOf('=');
    out.push([text.slice(0, eq), text.slice(eq + 1)]);
  }
  return out;
}

async function save(page, url, dialogs, shot) {
  await page.navigate(url);
  await page.until('typeof validateForm == "function" && document.forms.edit != null', 'the form');
  await page.until('document.readyState == "complete"', 'the form loaded');
  for (const [name, value] of changes())
    await page.evaluate('document.forms.edit.elements[' + JSON.stringify(name) + '].value = ' + JSON.stringify(value));
  for (const script of options('--eval')) await page.evaluate('(function () { ' + script + '\n})()');
  const probe = option('--probe') ? await page.evaluate(option('--probe')) : null;
  const before = await page.evaluate('location.href');
  await page.clickOn('input[name="add"]');
  // A refused form raises its alert and stays; a sent one ends on another
  // page. Either is waited for, however long the machine takes.
  while (dialogs.length === 0 && (await page.evaluate('location.href')) === before)
    await new Promise((r) => setTimeout(r, 50));
  await page.until('document.readyState == "complete"', 'the page after the save');
  if (shot) {
    const picture = await page.send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(shot, Buffer.from(picture.data, 'base64'));
  }
  return {
    probe,
    dialogs: dialogs.slice(),
    location: await page.evaluate('location.pathname + location.search'),
    text: await page.evaluate('document.body ? document.body.innerText : ""'),
  };
}

async function main() {
  const url = option('--url');
  const run = startChromium('kelo-save-', 1000, 1000);
  if (!run) return noChromium();
  const { child } = run;
  let code = 0;
  try {
    const dt = new DevTools(child);
    const dialogs = [];
    dt.on((m) => {
      if (m.method === 'Page.javascriptDialogOpening') {
        dialogs.push(m.params.message);
        dt.send('Page.handleJavaScriptDialog', { accept: true }, m.sessionId).catch(() => {});
      }
    });
    const { targetId } = await dt.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await dt.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(dt, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    const cookie = option('--cookie');
    if (cookie) {
      await page.send('Network.enable');
      const eq = cookie.indexOf('=');
      await page.send('Network.setCookie', { name: cookie.slice(0, eq), value: cookie.slice(eq + 1), url });
    }
    console.log(JSON.stringify(await save(page, url, dialogs, option('--screenshot'))));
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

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

const fs = require('fs');
const { DevTools, Page } = require('../browser/scripts_in_chromium.js');
const { option, noChromium, startChromium, closeBrowser, endChromium } = require('./chromium_run.js');

async function main() {
  const url = option('--url');
  const expr = option('--expr');
  const shot = option('--screenshot');
  if (!url || !expr) {
    console.log('usage: page_in_chromium.js --url URL --expr EXPRESSION [--screenshot FILE]');
    return 2;
  }
  const run = startChromium('kelo-page-', 1000, 1000);
  if (!run) return noChromium();
  const { child } = run;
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

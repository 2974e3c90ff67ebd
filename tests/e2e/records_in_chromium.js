#!/usr/bin/env node
// A visitor keeps the records of a served site in headless Chromium:
//
//   records_in_chromium.js --site URL --base NAME [--screenshot FILE]
//
// URL is the address of a generated site on PHP's built-in server, NAME its
// page base name; its table has a required text "title" and a required
// number "count". The visitor searches, opens the first record, edits its
// title, sees it on the detail page, deletes the record through the edit
// form's button with the confirmation accepted, and then tries to add a
// record with an empty count, which the form's check stops. Prints
// "ADDED-TITLE <title>" for the caller to check the database. Exit 0 when
// every check passed, 1 when one failed, 77 when there is no Chromium
// (unless KELO_REQUIRE_SERVICES=1).

'use strict';

const fs = require('fs');
const { DevTools, Page } = require('../browser/scripts_in_chromium.js');
const { pause, option, noChromium, startChromium, closeBrowser, endChromium } = require('./chromium_run.js');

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

// Follows the link whose text is caption.
async function follow(page, caption) {
  const href = await page.evaluate('(function () { var a = Array.prototype.find.call(document.links,' +
    ' function (l) { return l.textContent.trim() == ' + JSON.stringify(caption) + '; }); return a ? a.href : ""; })()');
  check(href !== '', 'the page has a link "' + caption + '"');
  if (href !== '') await page.navigate(href);
  return href;
}

async function checks(page, site, base, dialogs, errors) {
  // Search everything and open the first record's detail page.
  await page.navigate(site + '/' + base + '_search_form.php');
  await page.until('document.forms.search != null', 'the search form');
  await page.afterNavigation(() => page.evaluate('HTMLFormElement.prototype.submit.call(document.forms.search)'));
  const detailHref = await page.evaluate('(function () { var a = Array.prototype.find.call(document.links,' +
    ' function (l) { return l.href.indexOf("_detail.php") >= 0; }); return a ? a.href : ""; })()');
  check(detailHref !== '', 'the results link to a detail page');
  await page.navigate(detailHref);
  await follow(page, 'Edit This Record');
  await page.until('document.forms.edit != null', 'the edit form');

  // Change the title and send the form: the detail page shows the new one.
  await page.evaluate('document.forms.edit.title.value = "Renamed <by> Chromium"');
  await page.afterNavigation(() => page.clickOn('input[name="add"]'));
  const shown = await page.evaluate('location.pathname + " " + document.body.textContent');
  check(/_detail\.php /.test(shown), 'the update leads to the detail page', shown.slice(0, 80));
  check(shown.indexOf('Renamed <by> Chromium') >= 0, 'the detail page shows the new title', shown.slice(0, 400));

  // Delete it through the edit form's button; the confirmation is accepted.
  await follow(page, 'Edit This Record');
  await page.until('document.forms.edit != null', 'the edit form again');
  dialogs.length = 0;
  await page.afterNavigation(() => page.evaluate('Array.prototype.find.call(document.querySelectorAll("button"),' +
    ' function (b) { return b.textContent.trim() == "Delete This Record"; }).click()'));
  check(dialogs.indexOf('Delete this record?') >= 0, 'the delete button asks first', dialogs);
  const outcome = await page.evaluate('document.body.textContent');
  check(outcome.indexOf('Record successfully deleted!') >= 0, 'the delete page says the record is gone', outcome.slice(0, 400));

  // An empty required number stops the add form in the browser.
  await page.navigate(site + '/' + base + '_add_form.php');
  await page.until('typeof validateForm == "function" && document.forms.add != null', 'the add form');
  const focused = await page.evaluate('document.activeElement && document.activeElement.name');
  check(focused === 'title', 'the add form focuses its first field', focused);
  dialogs.length = 0;
  const before = await page.evaluate('location.href');
  await page.evaluate('document.forms.add.title.value = "Never added"; document.forms.add.count.value = ""');
  await page.clickOn('input[name="add"]');
  await pause(500);
  check(dialogs.some((m) => m.indexOf('Field count is required.') >= 0), 'an empty required number gets the server\'s alert', dialogs);
  check(await page.evaluate('location.href') === before, 'the add form is not sent without the number');

  // An empty required text stops it too: it is no longer sent as a blank.
  dialogs.length = 0;
  await page.evaluate('document.forms.add.title.value = ""; document.forms.add.count.value = "3"');
  await page.clickOn('input[name="add"]');
  await pause(500);
  check(dialogs.some((m) => m.indexOf('Field title is required.') >= 0), 'an empty required text gets the alert', dialogs);
  check(await page.evaluate('location.href') === before, 'the add form is not sent without the text');

  // A title too long for its column is refused by the add page, which says
  // which field and why; its button takes the typed values back to the form.
  dialogs.length = 0;
  await page.evaluate('document.forms.add.title.value = "' + 'L'.repeat(50) + '"; document.forms.add.count.value = "5"');
  await page.afterNavigation(() => page.clickOn('input[name="add"]'));
  const refused = await page.evaluate('document.body.textContent');
  check(refused.indexOf('title: too long, at most 40 characters') >= 0, 'the refusal names the field and its limit',
    refused.slice(0, 400));
  await page.afterNavigation(() => page.clickOn('input[value="Back to the form"]'));
  const kept = await page.evaluate('document.forms.add.title.value + "|" + document.forms.add.count.value');
  check(kept === 'L'.repeat(50) + '|5', 'the form shows the typed values again', kept);

  // With the number the record is added.
  dialogs.length = 0;
  await page.evaluate('document.forms.add.title.value = "Added \\"by\\" Chromium"; document.forms.add.count.value = "12"');
  await page.afterNavigation(() => page.clickOn('input[name="add"]'));
  const added = await page.evaluate('document.body.textContent');
  check(added.indexOf('Record successfully added!') >= 0, 'the add page says the record was added', added.slice(0, 400));
  check(errors.length === 0, 'no script error in the pages', errors);
}

async function main() {
  const site = option('--site');
  const base = option('--base');
  const shot = option('--screenshot');
  const run = startChromium('kelo-records-', 1000, 1000);
  if (!run) return noChromium();
  const { child } = run;
  try {
    const dt = new DevTools(child);
    const dialogs = [];
    const errors = [];
    dt.on((m) => {
      if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        errors.push((d.exception && d.exception.description) || d.text);
      } else if (m.method === 'Page.javascriptDialogOpening') {
        dialogs.push(m.params.message);
        dt.send('Page.handleJavaScriptDialog', { accept: true }, m.sessionId).catch(() => {});
      }
    });
    const { targetId } = await dt.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await dt.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(dt, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await checks(page, site, base, dialogs, errors);
    if (shot) {
      await page.navigate(site + '/' + base + '_add_form.php');
      await pause(500);
      const picture = await page.send('Page.captureScreenshot', { format: 'png' });
      fs.writeFileSync(shot, Buffer.from(picture.data, 'base64'));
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

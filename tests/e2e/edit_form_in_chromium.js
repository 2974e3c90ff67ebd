#!/usr/bin/env node
// The served record edit form in headless Chromium:
//
//   edit_form_in_chromium.js --url URL [--screenshot FILE]
//
// URL is the edit form of a generated site on PHP's built-in server, whose
// table has a required number field "count" and a rich-text memo "notes".
// Checks that every input lies inside the form "edit", that the form's
// check stops an empty required number, that a good form posts to the
// update page with the record's key, and that the rich-text editor replaces
// the memo's text area. Exit 0 when every check passed, 1 when one failed,
// 77 when there is no Chromium (unless KELO_REQUIRE_SERVICES=1).

'use strict';

const fs = require('fs');
const { DevTools, Page } = require('../browser/scripts_in_chromium.js');
const { option, noChromium, startChromium, endChromium, closeBrowser } = require('./chromium_run.js');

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

async function checks(page, url, dialogs, errors) {
  await page.navigate(url);
  await page.until('typeof validateForm == "function" && document.forms.edit != null', 'the form');

  // The rich-text editor has taken the memo's place.
  await page.until('document.getElementById("_notes_editor") != null', 'the rich-text editor');
  const editor = await page.evaluate('(function () { var ta = document.getElementsByName("notes")[0];' +
    ' return { hidden: getComputedStyle(ta).display == "none", inForm: ta.form == document.forms.edit }; })()');
  check(editor.hidden && editor.inForm, 'the rich-text editor replaces the memo text area inside the form', editor);

  // Every named input of the page belongs to the form "edit", but for the
  // hidden form the delete button posts.
  const outside = await page.evaluate('Array.prototype.filter.call(document.querySelectorAll("input[name],select[name],textarea[name]"),' +
    ' function (e) { return e.form != document.forms.edit && e.form != document.forms.keloDelete && !e.closest("#_notes_editor"); }).map(function (e) { return e.name; })');
  check(outside.length === 0, 'every input lies inside the form "edit"', outside);
  const names = await page.evaluate('["title", "count", "notes", "keloToken", "add"].filter(function (n) {' +
    ' return document.forms.edit.elements[n] == null; })');
  check(names.length === 0, 'the form holds the fields, the token and the button', names);

  // An empty required number is refused in the browser: an alert, no post.
  const before = await page.evaluate('location.href');
  await page.evaluate('document.forms.edit.count.value = ""');
  await page.clickOn('input[name="add"]');
  while (dialogs.length === 0 && (await page.evaluate('location.href')) === before)
    await new Promise((r) => setTimeout(r, 50));
  check(dialogs.some((m) => m.indexOf('Field count is required.') >= 0), 'an empty required number gets the server\'s alert', dialogs);
  check(await page.evaluate('location.href') === before, 'the form is not sent with an empty required number');

  // A good form posts to the update page with the record's key.
  dialogs.length = 0;
  await page.evaluate('document.forms.edit.count.value = "7"');
  await page.afterNavigation(() => page.clickOn('input[name="add"]'));
  const sent = await page.evaluate('location.pathname + location.search');
  // The update page stores the record and returns to its detail page by
  // the key and position it was sent.
  check(/_detail\.php\?edit=1&key=\d+&itemNumber=0$/.test(sent), 'the form posts to the update page with key and position', sent);
  check(dialogs.length === 0, 'no alert for a good form', dialogs);
  check(errors.length === 0, 'no script error in the page', errors);
}

async function main() {
  const url = option('--url');
  const shot = option('--screenshot');
  const run = startChromium('kelo-editform-', 1000, 1000);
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
    await checks(page, url, dialogs, errors);
    if (shot) {
      await page.navigate(url);
      await page.until('document.getElementById("_notes_editor") != null', 'the rich-text editor');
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

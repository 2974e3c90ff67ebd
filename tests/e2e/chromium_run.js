// What every *_in_chromium.js run shares: its command line's options, a
// headless Chromium started on a pipe in a profile of its own with a
// watchdog over the whole run, and its end (the browser gone, the profile
// removed).

'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { findProgram } = require('../browser/scripts_in_chromium.js');

// The exit code of a run that had no Chromium to use.
const SKIP = 77;
// The longest a whole run may take before it fails naming that.
const RUN_CEILING_MS = 300000;

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The value after the option name, or null.
function option(name) {
  const i = process.argv.indexOf(name);
  return i < 0 || i + 1 >= process.argv.length ? null : process.argv[i + 1];
}

// Every value given after the option name, in order.
function options(name) {
  const values = [];
  for (let i = 0; i + 1 < process.argv.length; i++) if (process.argv[i] === name) values.push(process.argv[i + 1]);
  return values;
}

// The exit code when no Chromium is found: a skip, or a failure where the
// services are required.
function noChromium() {
  console.log('no Chromium found');
  return process.env.KELO_REQUIRE_SERVICES === '1' ? 1 : SKIP;
}

// Chromium started headless in a fresh profile (under a folder named from
// prefix) with the window's size; null when there is none. stderr() holds
// the last of what it said.
function startChromium(prefix, width, height) {
  const chromium = findProgram(['chromium', 'chromium-browser', 'google-chrome']);
  if (!chromium) return null;
  const work = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  const child = spawn(chromium, [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + path.join(work, 'profile'), '--remote-debugging-pipe', '--window-size=' + width + ',' + height,
    'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  let said = '';
  child.stdio[2].setEncoding('utf8');
  child.stdio[2].on('data', (d) => { said = (said + d).slice(-4000); });
  const watchdog = setTimeout(() => {
    console.log('the browser run took too long (more than ' + RUN_CEILING_MS / 1000 + ' s)');
    child.kill('SIGTERM');
    process.exit(1);
  }, RUN_CEILING_MS);
  return { child, work, watchdog, stderr: () => said };
}

// The browser asked to close, given a few seconds to.
async function closeBrowser(dt, child) {
  const exited = new Promise((r) => child.once('exit', r));
  dt.send('Browser.close').catch(() => {});
  await Promise.race([exited, pause(5000)]);
}

// The run's end: the browser gone, its profile removed (retried while the
// browser's last writes finish).
async function endChromium(run) {
  clearTimeout(run.watchdog);
  if (run.child.exitCode === null) run.child.kill('SIGTERM');
  await new Promise((r) => (run.child.exitCode !== null ? r() : run.child.once('exit', r)));
  for (let i = 0; i < 30; i++) {
    try {
      fs.rmSync(run.work, { recursive: true, force: true });
      break;
    } catch (e) {
      await pause(200);
    }
  }
}

module.exports = { SKIP, pause, option, options, noChromium, startChromium, closeBrowser, endChromium };

#!/usr/bin/env node
// Runs the generated tooltip engine (main.js with a project's tooltips,
// dogs_style.js and dogs_style_sf.js) and the rich-text editor (htmlarea/)
// in headless Chromium.
//
//   scripts_in_chromium.js --writer PATH --pages DIR
//
// The writer program fills a temporary folder; the pages of DIR are copied
// beside the files. A small HTTP server on 127.0.0.1 (a free port) serves the
// folder and echoes posted forms as JSON. Chromium is driven through its
// DevTools pipe with real pointer and keyboard events. Exit 0 when every
// check passed, 1 when one failed, 77 when there is no Chromium (unless
// KELO_REQUIRE_SERVICES=1).

'use strict';

const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const SKIP = 77;

function option(name) {
  const i = process.argv.indexOf(name);
  if (i < 0 || i + 1 >= process.argv.length) throw new Error('missing ' + name);
  return process.argv[i + 1];
}

function findProgram(names) {
  for (const name of names) {
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (e) {
        // not here
      }
    }
  }
  return null;
}

// --- checks ------------------------------------------------------------------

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

// --- the site and its server -------------------------------------------------

const TYPES = { '.html': 'text/html', '.js': 'application/javascript', '.gif': 'image/gif' };

function startServer(root) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    if (req.method === 'POST' && url.pathname === '/echo') {
      let body = '';
      req.setEncoding('utf8');
      req.on('data', (chunk) => { body += chunk; });
      req.on('end', () => {
        const fields = {};
        for (const [k, v] of new URLSearchParams(body)) fields[k] = v;
        const json = JSON.stringify(fields).replace(/&/g, '&amp;').replace(/</g, '&lt;');
        res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        res.end('<html><body><pre id="posted">' + json + '</pre></body></html>');
      });
      return;
    }
    const file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    res.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// --- DevTools over the pipe --------------------------------------------------

class DevTools {
  constructor(child) {
    this.child = child;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.buffer = '';
    child.stdio[4].setEncoding('utf8');
    child.stdio[4].on('data', (chunk) => this.receive(chunk));
  }

  receive(chunk) {
    this.buffer += chunk;
    let end;
    while ((end = this.buffer.indexOf('\0')) >= 0) {
      const message = JSON.parse(this.buffer.slice(0, end));
      this.buffer = this.buffer.slice(end + 1);
      if (message.id && this.pending.has(message.id)) {
        const { resolve, reject, method } = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.error) reject(new Error(method + ': ' + message.error.message));
        else resolve(message.result);
      } else if (message.method) {
        for (const listener of this.listeners.slice()) listener(message);
      }
    }
  }

  send(method, params, sessionId) {
    const id = this.nextId++;
    const message = { id, method, params: params || {} };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  on(listener) {
    this.listeners.push(listener);
  }

  // The next event of that name (and session) for which test(params) holds.
  waitFor(method, sessionId, test, timeoutMs) {
    return new Promise((resolve, reject) => {
      const listener = (message) => {
        if (message.method !== method || (sessionId && message.sessionId !== sessionId)) return;
        if (test && !test(message.params)) return;
        done();
        resolve(message.params);
      };
      const timer = setTimeout(() => {
        done();
        reject(new Error('timed out waiting for ' + method));
      }, timeoutMs || 15000);
      const done = () => {
        clearTimeout(timer);
        this.listeners = this.listeners.filter((l) => l !== listener);
      };
      this.listeners.push(listener);
    });
  }
}

class Page {
  constructor(devtools, sessionId) {
    this.dt = devtools;
    this.session = sessionId;
  }

  send(method, params) {
    return this.dt.send(method, params, this.session);
  }

  // A long ceiling: a page of megabytes on a busy machine takes its time.
  async navigate(url) {
    const loaded = this.dt.waitFor('Page.loadEventFired', this.session, null, 180000);
    await this.send('Page.navigate', { url });
    await loaded;
  }

  // Waits for a navigation the page starts itself (a form post).
  async afterNavigation(action) {
    const loaded = this.dt.waitFor('Page.loadEventFired', this.session);
    await action();
    await loaded;
  }

  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) {
      const text = r.exceptionDetails.exception ? r.exceptionDetails.exception.description : r.exceptionDetails.text;
      throw new Error('page script failed: ' + text + '\n  in: ' + expression);
    }
    return r.result.value;
  }

  // Waits for the page to reach a state. The bound only stops a page that
  // never will: a busy machine may take its time.
  async until(expression, what) {
    for (let i = 0; i < 6000; i++) {
      if (await this.evaluate(expression)) return true;
      await new Promise((r) => setTimeout(r, 50));
    }
    throw new Error('timed out waiting for ' + what);
  }

  async center(selector) {
    return this.evaluate('(function () { var r = document.querySelector(' + JSON.stringify(selector) +
      ').getBoundingClientRect(); return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2),' +
      ' left: r.left, top: r.top, right: r.right, bottom: r.bottom }; })()');
  }

  async move(x, y) {
    await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
  }

  async click(x, y) {
    await this.move(x, y);
    await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', clickCount: 1 });
    await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', clickCount: 1 });
  }

  async clickOn(selector) {
    const p = await this.center(selector);
    await this.click(p.x, p.y);
  }

  async type(text) {
    await this.send('Input.insertText', { text });
  }

  async key(key, code, keyCode, modifiers, commands) {
    const base = { key, code, windowsVirtualKeyCode: keyCode, modifiers: modifiers || 0 };
    await this.send('Input.dispatchKeyEvent', Object.assign({ type: 'rawKeyDown', commands: commands || [] }, base));
    await this.send('Input.dispatchKeyEvent', Object.assign({ type: 'keyUp' }, base));
  }
}

// --- the checks in the browser -----------------------------------------------

const LAYER = '(function () { var l = document.getElementById("TipLayer"); return { visibility: ' +
  'getComputedStyle(l).visibility, left: parseInt(l.style.left, 10), top: parseInt(l.style.top, 10), ' +
  'width: l.offsetWidth, text: l.textContent }; })()';

async function tooltips(page, base) {
  await page.navigate(base + '/tooltip.html');
  check(await page.evaluate('Text.length == 2 && Style.length == 13 && FiltersEnabled == 1'),
        'dogs_style.js fills Text and Style');

  // Right of the pointer (Style[12]): pointer + 10 both ways.
  const right = await page.center('#right');
  await page.move(right.x, right.y);
  await page.move(right.x + 1, right.y);
  let layer = await page.evaluate(LAYER);
  check(layer.visibility === 'visible', 'tooltip shows on mouse-over', layer);
  check(layer.text.indexOf('Breed') >= 0 && layer.text.indexOf('Kind of dog') >= 0, 'tooltip shows title and text', layer);
  check(layer.left === right.x + 1 + 10 && layer.top === right.y + 10, 'right tooltip sits 10 right of and below the pointer',
        { layer, pointer: [right.x + 1, right.y] });

  const away = await page.center('#away');
  await page.move(away.x, away.y);
  layer = await page.evaluate(LAYER);
  check(layer.visibility === 'hidden' && layer.top === -800, 'tooltip hides on mouse-out', layer);

  // Left of the pointer (Style[2]); a text with quotes and a backslash.
  const left = await page.center('#left');
  await page.move(left.x, left.y);
  await page.move(left.x + 1, left.y);
  layer = await page.evaluate(LAYER);
  check(layer.visibility === 'visible' && layer.left === left.x + 1 - (layer.width + 3) - 10,
        'left tooltip ends 10 left of the pointer', { layer, pointer: left.x + 1 });
  check(layer.text.indexOf('The dog\'s "call" name \\ at home') >= 0, 'quotes and backslash survive', layer.text);
  await page.move(away.x, away.y);

  // Sticky (Style[5]): stays after mouse-out, Close hides it.
  const sticky = await page.center('#sticky');
  await page.move(sticky.x, sticky.y);
  await page.move(sticky.x + 1, sticky.y);
  await page.move(away.x, away.y);
  layer = await page.evaluate(LAYER);
  check(layer.visibility === 'visible' && layer.text.indexOf('Close') >= 0, 'sticky tooltip stays with its Close link', layer);
  await page.clickOn('#TipLayer a');
  layer = await page.evaluate(LAYER);
  check(layer.visibility === 'hidden', 'Close hides the sticky tooltip', layer);

  await page.navigate(base + '/search_tooltip.html');
  check(await page.evaluate('Text[0][1] == "Search by kind" && Text[1] === undefined && Text[2][1] == "Years, rounded down"'),
        'dogs_style_sf.js holds the search tooltips');
  const center = await page.center('#center');
  await page.move(center.x, center.y);
  await page.move(center.x + 1, center.y);
  layer = await page.evaluate(LAYER);
  check(layer.visibility === 'visible' && Math.abs(layer.left - (center.x + 1 - (layer.width + 3) / 2)) <= 1 &&
        layer.top === center.y + 10, 'centred tooltip sits below the pointer', { layer, pointer: center.x + 1 });
  const float = await page.center('#float');
  await page.move(float.x, float.y);
  await page.move(float.x + 1, float.y);
  layer = await page.evaluate(LAYER);
  check(layer.visibility === 'visible' && layer.left === 10 && layer.top === 50,
        'floating tooltip sits at the Formatting page coordinates', layer);
}

const EDITOR = '(function () { var ta = document.getElementsByName("notes")[0];' +
  ' var box = document.getElementById("_notes_editor"); var area = document.getElementById("_notes_editarea");' +
  ' return { hidden: getComputedStyle(ta).display == "none", next: ta.nextElementSibling ? ta.nextElementSibling.id : "",' +
  ' editable: area ? area.isContentEditable : false, html: area ? area.innerHTML : "", value: ta.value,' +
  ' width: box ? box.style.width : "", height: area ? area.style.height : "",' +
  ' buttons: Array.prototype.map.call(box.querySelectorAll("button,select"), function (b) { return b.id; }),' +
  ' pictures: Array.prototype.every.call(box.querySelectorAll("img"), function (i) { return i.complete && i.naturalWidth == 18; }) }; })()';

const TOOLBAR = ['fontname', 'fontsize', 'bold', 'italic', 'underline', 'justifyleft', 'justifycenter', 'justifyright',
  'orderedlist', 'unorderedlist', 'outdent', 'indent', 'forecolor', 'backcolor', 'horizontalrule', 'createlink',
  'insertimage', 'inserttable', 'htmlmode', 'popupeditor', 'about'].map((id) => '_notes_' + id);

async function clickIntoEnd(page) {
  const area = await page.center('#_notes_editarea');
  await page.click(Math.round(area.right) - 8, Math.round(area.bottom) - 8);
}

async function posted(page) {
  await page.afterNavigation(() => page.clickOn('#send'));
  return JSON.parse(await page.evaluate('document.getElementById("posted").textContent'));
}

const DIALOG = 'document.querySelector("dialog.editor_dialog iframe")';

async function dialogPage(page, readyTest) {
  await page.until(DIALOG + ' && ' + DIALOG + '.contentDocument && ' + DIALOG + '.contentDocument.readyState == "complete" && (' +
                   readyTest + ')', 'the dialog');
}

async function editor(page, base) {
  await page.navigate(base + '/editor.html');
  const state = await page.evaluate(EDITOR);
  check(state.hidden && state.next === '_notes_editor', 'the editor replaces the textarea', state);
  check(state.editable && state.html.indexOf('Hello <i>there</i>') >= 0, 'the editing area holds the field\'s HTML', state.html);
  check(state.width === '502px' && state.height === '170px', 'size from the textarea: cols x 8 + 22 by rows x 17', state);
  check(JSON.stringify(state.buttons) === JSON.stringify(TOOLBAR), 'toolbar groups in order', state.buttons);
  check(state.pictures, 'every toolbar picture loads');

  // Bold text typed in the editor is posted as HTML.
  await clickIntoEnd(page);
  await page.clickOn('#_notes_bold');
  await page.type('strong');
  let form = await posted(page);
  check(/^Hello <i>there.*<b>strong<\/b>/.test(form.notes), 'bold text is posted as HTML', form);
  check(form.title === 'A dog', 'the form\'s other fields are posted too', form);

  // An emptied editor posts an empty value.
  await page.navigate(base + '/editor.html');
  await clickIntoEnd(page);
  await page.key('a', 'KeyA', 65, 2, ['selectAll']);
  await page.key('Backspace', 'Backspace', 8);
  check(await page.evaluate('document.getElementById("_notes_editarea").textContent == ""'), 'select all and delete empties the editor');
  form = await posted(page);
  check('notes' in form && form.notes === '', 'an emptied editor posts an empty value', form);

  // HTML source view and back.
  await page.navigate(base + '/editor.html');
  await page.clickOn('#_notes_htmlmode');
  let view = await page.evaluate('(function () { var s = document.getElementById("_notes_source"); return { shown: s.style.display != "none",' +
    ' text: s.value, bold: document.getElementById("_notes_bold").disabled }; })()');
  check(view.shown && view.text === 'Hello <i>there</i>' && view.bold, 'HTML view shows the source and greys the format buttons', view);
  await page.evaluate('document.getElementById("_notes_source").value = "<p>from <u>source</u></p>"');
  await page.clickOn('#_notes_htmlmode');
  view = await page.evaluate(EDITOR);
  check(view.html === '<p>from <u>source</u></p>' && view.value === view.html, 'edited source comes back into the editor', view);

  // The table dialog inserts through editor_insertHTML.
  await page.navigate(base + '/editor.html');
  await clickIntoEnd(page);
  await page.clickOn('#_notes_inserttable');
  await dialogPage(page, DIALOG + '.contentDocument.getElementById("rows")');
  const defaults = await page.evaluate('(function () { var d = ' + DIALOG + '.contentDocument; return ["rows", "cols", "width", "border", "spacing", "padding"]' +
    '.map(function (id) { return d.getElementById(id).value; }).join(" ") + " " + d.getElementById("unit").value; })()');
  check(defaults === '4 3 100 1 1 2 %', 'table dialog defaults', defaults);
  await page.evaluate('(function () { var d = ' + DIALOG + '.contentDocument; d.getElementById("rows").value = "2";' +
    ' d.getElementById("cols").value = "2"; d.querySelector("button[type=submit]").click(); })()');
  await page.until('!document.querySelector("dialog.editor_dialog[open]")', 'the dialog to close');
  const table = await page.evaluate('(function () { var t = document.querySelector("#_notes_editarea table"); return t ? { rows: t.rows.length,' +
    ' cells: t.rows[0].cells.length, width: t.getAttribute("width"), border: t.getAttribute("border") } : null; })()');
  check(table && table.rows === 2 && table.cells === 2 && table.width === '100%' && table.border === '1', 'the table is inserted', table);
  check((await page.evaluate(EDITOR)).value.indexOf('<table') >= 0, 'the textarea follows the editor');

  // The colour dialog gives the colour of the text typed next.
  await page.navigate(base + '/editor.html');
  await clickIntoEnd(page);
  await page.clickOn('#_notes_forecolor');
  await dialogPage(page, DIALOG + '.contentDocument.getElementById("hex")');
  await page.evaluate('(function () { var d = ' + DIALOG + '.contentDocument; d.getElementById("hex").value = "#CC0000";' +
    ' d.querySelector("button[type=submit]").click(); })()');
  await page.until('!document.querySelector("dialog.editor_dialog[open]")', 'the dialog to close');
  await page.type('red');
  const red = await page.evaluate('document.getElementById("_notes_editarea").innerHTML');
  check(/<font color="#cc0000">red<\/font>/i.test(red), 'text typed after choosing a colour has that colour', red);

  // The enlarged editor takes the content and writes it back.
  await page.navigate(base + '/editor.html');
  await page.clickOn('#_notes_popupeditor');
  await dialogPage(page, DIALOG + '.contentWindow.editor_objects && ' + DIALOG + '.contentWindow.editor_objects.fullscreen_editor');
  const big = await page.evaluate('(function () { var w = ' + DIALOG + '.contentWindow; var img = w.document.querySelector("#_fullscreen_editor_popupeditor img");' +
    ' return { html: w.editor_getHTML("fullscreen_editor"), picture: img.src.replace(/^.*\\//, ""), loaded: img.complete && img.naturalWidth == 18 }; })()');
  check(big.html === 'Hello <i>there</i>' && big.picture === 'fullscreen_minimize.gif' && big.loaded,
        'the enlarged editor starts with the content and a working toolbar', big);
  await page.evaluate('(function () { var w = ' + DIALOG + '.contentWindow; w.editor_setHTML("fullscreen_editor", "<p>made <b>big</b></p>");' +
    ' w.document.getElementById("_fullscreen_editor_popupeditor").click(); })()');
  await page.until('!document.querySelector("dialog.editor_dialog[open]")', 'the enlarged editor to close');
  view = await page.evaluate(EDITOR);
  check(view.html === '<p>made <b>big</b></p>' && view.value === view.html, 'closing the enlarged editor writes the content back', view);

  // Markup that would run in the page is dropped when it is loaded.
  await page.evaluate('editor_setHTML("notes", "<img src=x onerror=\\"window.ran = 1\\"><a href=\\"javascript:alert(1)\\">x</a>")');
  await new Promise((r) => setTimeout(r, 200));
  view = await page.evaluate('({ ran: window.ran === 1, html: document.getElementById("_notes_editarea").innerHTML })');
  check(!view.ran && view.html.indexOf('onerror') < 0 && view.html.indexOf('javascript:') < 0, 'loaded markup cannot run script', view);

  // Markup pasted from another site, dropped on the editing area, or typed
  // into the HTML source view goes through the allow list: nothing of its
  // script runs or asks for an address, its formatting stays.
  for (const way of ['paste', 'drop', 'source']) {
    await page.navigate(base + '/editor.html');
    requests.length = 0;
    if (way === 'paste') {
      await clickIntoEnd(page);
      const prevented = await page.evaluate('(function () { var data = new DataTransfer(); data.setData("text/html", ' +
        JSON.stringify(PASTED) + '); data.setData("text/plain", "plain"); var e = new ClipboardEvent("paste",' +
        ' { clipboardData: data, bubbles: true, cancelable: true });' +
        ' document.getElementById("_notes_editarea").dispatchEvent(e); return e.defaultPrevented; })()');
      check(prevented, 'the editor takes the paste itself');
    } else if (way === 'drop') {
      const prevented = await page.evaluate('(function () { var area = document.getElementById("_notes_editarea");' +
        ' var r = area.getBoundingClientRect(); var data = new DataTransfer(); data.setData("text/html", ' +
        JSON.stringify(PASTED) + '); data.setData("text/plain", "plain"); var e = new DragEvent("drop",' +
        ' { dataTransfer: data, bubbles: true, cancelable: true, clientX: r.right - 8, clientY: r.bottom - 8 });' +
        ' area.dispatchEvent(e); return e.defaultPrevented; })()');
      check(prevented, 'the editor takes the drop itself');
    } else {
      await page.clickOn('#_notes_htmlmode');
      await page.evaluate('document.getElementById("_notes_source").value = ' + JSON.stringify(PASTED));
      await page.clickOn('#_notes_htmlmode');
    }
    await new Promise((r) => setTimeout(r, 600));
    const pasted = await page.evaluate(PASTE_RESULT);
    check(pasted.ran === null, way + ': no script of the markup runs', pasted);
    check(pasted.bold && pasted.red && pasted.item && pasted.link, way + ': bold, colour, list and link stay', pasted);
    check(pasted.leftOver.length === 0, way + ': nothing that runs is left in the editor', pasted);
    check(pasted.value.indexOf('Bold words') >= 0 && !/iframe|onerror|javascript/i.test(pasted.value),
          way + ': the field posts the cleaned markup', pasted.value);
    const away = requests.filter((r) => !r.startsWith(base + '/') || /leak/.test(r));
    check(away.length === 0, way + ': no request leaves the page', away);
  }

  // A web link's address goes through the allow list: one that would run
  // script or open a page made of the address makes no link (as typed, or
  // read with its references decoded); an ordinary one links the selection.
  const LINKS = [
    ['java&#09;script:window.ran=11', null],
    ['data:text/html,<script>parent.ran=12</script>', null],
    [' JavaScript:window.ran=13', null],
    ['http://example.com/made?a=1&b=2', 'http://example.com/made?a=1&b=2'],
    ['page.php?id=3', 'page.php?id=3'],
  ];
  for (const [address, href] of LINKS) {
    await page.navigate(base + '/editor.html');
    await page.evaluate('(function () { window.prompt = function () { return ' + JSON.stringify(address) + '; };' +
      ' var area = document.getElementById("_notes_editarea"); area.focus(); var r = document.createRange();' +
      ' r.selectNodeContents(area); var s = window.getSelection(); s.removeAllRanges(); s.addRange(r); })()');
    await page.clickOn('#_notes_createlink');
    await new Promise((r) => setTimeout(r, 200));
    const link = await page.evaluate('(function () { var a = document.querySelectorAll("#_notes_editarea a");' +
      ' return { count: a.length, href: a.length ? a[0].getAttribute("href") : null,' +
      ' text: document.getElementById("_notes_editarea").textContent, value: document.getElementsByName("notes")[0].value,' +
      ' ran: window.ran === undefined ? null : window.ran }; })()');
    if (href) {
      check(link.count === 1 && link.href === href && link.text === 'Hello there', 'a link to ' + address + ' is made', link);
    } else {
      check(link.count === 0 && link.ran === null && link.text === 'Hello there' && !/script|data:/i.test(link.value),
            'no link to ' + address + ' is made', link);
    }
  }

  // Cleaning twice gives what cleaning once gave (a carriage return in an
  // attribute is written as a reference, which a browser reads back as
  // itself); a class is kept only when the editor's own controls make it.
  await page.navigate(base + '/editor.html');
  const cleaned = await page.evaluate('(function () { var out = {}; ' + JSON.stringify(CLEANED_TWICE) + '.forEach(function (x) {' +
    ' var once = editor_clean(x); out[x] = [once, editor_clean(once)]; }); return out; })()');
  for (const input of CLEANED_TWICE) {
    check(cleaned[input][0] === cleaned[input][1], 'cleaning again changes nothing: ' + input, cleaned[input]);
    check(!/class=/.test(cleaned[input][0]), 'no class of the page or the editor is kept: ' + input, cleaned[input]);
  }
  check(/title="&#13;\n\t"/.test(cleaned[CLEANED_TWICE[0]][0]), 'a carriage return is kept as a reference',
        cleaned[CLEANED_TWICE[0]]);

  // Whatever the editing area holds, even markup no cleaner would keep (a
  // fixed box over the window, a class of the editor's own menu), draws
  // inside the area: the toolbar, the other field and the form's button
  // are still what a click at their centre reaches.
  for (const cover of COVERS) {
    await page.navigate(base + '/editor.html');
    await page.evaluate('document.getElementById("_notes_editarea").innerHTML = ' + JSON.stringify(cover));
    const reached = await page.evaluate('(function () { var missed = [];' +
      ' ["#_notes_bold", "#_notes_createlink", "input[name=title]", "#send"].forEach(function (s) {' +
      '   var e = document.querySelector(s); e.scrollIntoView({ block: "center" }); var r = e.getBoundingClientRect();' +
      '   var hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);' +
      '   if (hit !== e && !e.contains(hit)) missed.push(s + " " + (hit ? hit.outerHTML.slice(0, 80) : null)); });' +
      ' return missed; })()');
    check(reached.length === 0, 'the editing area holds ' + cover.slice(0, 50), reached);
  }
}

// Markup cleaned twice by the editor.
const CLEANED_TWICE = [
  '<b title="&#13;&#10;&#9;">t</b>',
  '<div class="editor_cmenu EDITOR_CMENU button headerlink editor_btn">x</div><span class="fieldname">y</span>',
  '<table><table></table><tr><td>row</td></tr></table><b>after</b>',
];

// What would cover the page if the editing area did not hold it.
const COVERS = [
  '<div class="editor_cmenu" style="width: 3000px; height: 3000px; background-color: white">' +
    '<a href="http://x.test/">Your session ended: click here to log in again</a></div>',
  '<div style="position: fixed; left: 0; top: 0; width: 3000px; height: 3000px; z-index: 2147483647; background: red">fixed</div>',
  '<a href="http://x.test/" style="padding: 3000px; background-color: white">click</a>' +
    '<span style="border: 2000px solid red">x</span>' +
    '<span style="font-size: 3000px; line-height: 0px; background-color: red">&nbsp;</span>',
];

// Pasted markup: the editor's formatting and script in the forms a browser
// runs (each would set window.ran or ask for an address holding "leak").
const PASTED = '<meta charset="utf-8"><b>Bold words</b> <font color="#ff0000">Red words</font><ul><li>First item</li></ul>' +
  '<a href="http://example.com/">A link</a>' +
  '<iframe src="java&#9;script:parent.ran=1"></iframe>' +
  '<img src="x" onerror="window.ran=2;new Image().src=\'leak-onerror.gif\'">' +
  '<a href="javascript:window.ran=3">script link</a><a href="java&#9;script:window.ran=4">tab link</a>' +
  '<a href="&#x6A;avascript&#0000058;window.ran=5">coded link</a>' +
  '<svg><a href="javascript:window.ran=6"><text>svg link</text></a><animate onbegin="window.ran=7"></animate></svg>' +
  '<object data="leak-object.swf"></object><embed src="leak-embed.swf"><link rel="stylesheet" href="leak.css">' +
  '<style>@import "leak-import.css";</style><p style="background-image: url(leak-style.gif)">styled</p>' +
  '<details open ontoggle="window.ran=8">toggled</details><math><mi xlink:href="javascript:window.ran=9">m</mi></math>' +
  '<form action="leak-form"><input autofocus onfocus="window.ran=10"></form>';

const PASTE_RESULT = '(function () { var area = document.getElementById("_notes_editarea");' +
  ' var found = [];' +
  ' Array.prototype.forEach.call(area.querySelectorAll("*"), function (e) {' +
  '   if (/^(iframe|object|embed|script|style|link|form|input|svg|math|details)$/i.test(e.nodeName)) found.push(e.nodeName);' +
  '   Array.prototype.forEach.call(e.attributes, function (a) {' +
  '     if (/^on/i.test(a.name)) found.push(e.nodeName + " " + a.name);' +
  '     if (/^[\\s\\x00-\\x20]*(javascript|vbscript|data)/i.test(a.value.replace(/[\\t\\n\\r]/g, ""))) found.push(e.nodeName + " " + a.value);' +
  '     if (/url\\(/i.test(a.value)) found.push(e.nodeName + " " + a.value); }); });' +
  ' return { ran: window.ran === undefined ? null : window.ran, leftOver: found,' +
  '   bold: Array.prototype.some.call(area.querySelectorAll("b, strong"), function (e) { return e.textContent == "Bold words"; }),' +
  '   red: Array.prototype.some.call(area.querySelectorAll("font, span"), function (e) {' +
  '     return e.textContent == "Red words" && getComputedStyle(e).color == "rgb(255, 0, 0)"; }),' +
  '   item: Array.prototype.some.call(area.querySelectorAll("ul > li"), function (e) { return e.textContent == "First item"; }),' +
  '   link: Array.prototype.some.call(area.querySelectorAll("a[href]"), function (e) {' +
  '     return e.href == "http://example.com/" && e.textContent == "A link"; }),' +
  '   value: document.getElementsByName("notes")[0].value }; })()';

// Helper processes of the browser may still write into its profile for a
// moment after it has gone.
async function removeFolder(folder) {
  for (let attempt = 0; attempt < 30; attempt++) {
    try {
      fs.rmSync(folder, { recursive: true, force: true });
      return;
    } catch (e) {
      await new Promise((r) => setTimeout(r, 200));
    }
  }
  console.log('note: could not remove ' + folder);
}

// --- main --------------------------------------------------------------------

async function main() {
  const writer = option('--writer');
  const pages = option('--pages');
  const chromium = findProgram(['chromium', 'chromium-browser', 'google-chrome']);
  if (!chromium) {
    if (process.env.KELO_REQUIRE_SERVICES === '1') {
      console.log('no Chromium found; install it with scripts/install-deps');
      return 1;
    }
    console.log('skipped: no Chromium found');
    return SKIP;
  }

  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kelo-browser-'));
  const site = path.join(work, 'site');
  fs.mkdirSync(site);
  let server = null;
  let child = null;
  let stderr = '';
  stopBrowser = () => {
    if (child && child.exitCode === null) child.kill('SIGTERM');
  };
  try {
    execFileSync(writer, [site], { stdio: 'inherit' });
    for (const name of fs.readdirSync(pages)) fs.copyFileSync(path.join(pages, name), path.join(site, name));

    for (const script of ['main.js', 'dogs_style.js', 'dogs_style_sf.js', 'htmlarea/editor.js', 'htmlarea/editor_clean.js',
                          'htmlarea/editor_commands.js', 'htmlarea/editor_dialogs.js']) {
      let ok = true;
      try {
        execFileSync(process.execPath, ['--check', path.join(site, script)], { stdio: 'pipe' });
      } catch (e) {
        ok = false;
      }
      check(ok, script + ' is valid JavaScript');
    }

    server = await startServer(site);
    const base = 'http://127.0.0.1:' + server.address().port;

    child = spawn(chromium, [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--user-data-dir=' + path.join(work, 'profile'), '--remote-debugging-pipe', '--window-size=1000,800',
      'about:blank',
    ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    child.stdio[2].setEncoding('utf8');
    child.stdio[2].on('data', (d) => { stderr = (stderr + d).slice(-4000); });

    const dt = new DevTools(child);
    const errors = [];
    dt.on((m) => {
      if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        errors.push((d.exception && d.exception.description) || d.text);
      } else if (m.method === 'Network.requestWillBeSent') {
        requests.push(m.params.request.url);
      } else if (m.method === 'Page.javascriptDialogOpening') {
        errors.push('unexpected ' + m.params.type + ': ' + m.params.message);
        dt.send('Page.handleJavaScriptDialog', { accept: false }, m.sessionId).catch(() => {});
      }
    });

    const { targetId } = await dt.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await dt.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(dt, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Network.enable');

    await tooltips(page, base);
    await editor(page, base);
    check(errors.length === 0, 'no script error or unexpected alert in the pages', errors);
    // Closing through the browser lets it finish with its profile folder.
    const exited = new Promise((r) => child.once('exit', r));
    dt.send('Browser.close').catch(() => {});
    await Promise.race([exited, new Promise((r) => setTimeout(r, 5000))]);
  } catch (e) {
    check(false, 'the browser run', String(e && e.stack || e));
    if (stderr) console.log('chromium said:\n' + stderr);
  } finally {
    stopBrowser();
    if (server) server.close();
    if (child) await new Promise((r) => (child.exitCode !== null ? r() : child.once('exit', r)));
    await removeFolder(work);
  }
  console.log(passed + ' passed, ' + failures.length + ' failed');
  return failures.length === 0 ? 0 : 1;
}

let stopBrowser = () => {};
// Every address the page asked for, for the checks that nothing leaves it.
const requests = [];

const watchdog = setTimeout(() => {
  console.log('the browser run took too long');
  stopBrowser();
  process.exit(1);
}, 150000);

// Other browser checks (the e2e tests' pages served by PHP) reuse the
// driver; run directly, this file runs its own checks.
module.exports = { DevTools, Page, findProgram };

if (require.main === module) {
  main().then((code) => {
    clearTimeout(watchdog);
    process.exit(code);
  });
} else {
  clearTimeout(watchdog);
}

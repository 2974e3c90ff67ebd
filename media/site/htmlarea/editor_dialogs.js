// The HTML area editor's dialogs and context menu (the pages load it
// after editor.js), and the small helpers they share with the toolbar.

// --- dialogs ---------------------------------------------------------------

// Opens a page of the popups folder as a modal dialog. args are handed to
// the page (editor_dialogArguments); onReturn receives what the page gives
// back (editor_dialogReturn), unless it was cancelled.
function editor_openDialog(ed, page, args, onReturn, width, height) {
  var url = ed.config.popupURL + page;
  var rec = { args: args, onReturn: onReturn, dialog: null, frame: null, win: null, done: false };
  editor_dialogs.push(rec);
  if (typeof HTMLDialogElement == "function" && document.body) {
    var dialog = document.createElement("dialog");
    dialog.className = "editor_dialog";
    var caption = document.createElement("div");
    caption.className = "editor_dialog_title";
    var close = document.createElement("button");
    close.type = "button";
    close.title = "Close";
    close.appendChild(document.createTextNode("x"));
    close.onclick = function () {
      editor_cancelDialog(rec);
    };
    var title = document.createElement("span");
    caption.appendChild(close);
    caption.appendChild(title);
    var frame = document.createElement("iframe");
    frame.style.width = width + "px";
    frame.style.height = height + "px";
    frame.onload = function () {
      try {
        title.textContent = frame.contentDocument.title;
      } catch (e) {
        title.textContent = "";
      }
    };
    frame.src = url;
    dialog.appendChild(caption);
    dialog.appendChild(frame);
    document.body.appendChild(dialog);
    rec.dialog = dialog;
    rec.frame = frame;
    dialog.addEventListener("cancel", function (e) {
      e.preventDefault();
      editor_cancelDialog(rec);
    }, false);
    dialog.showModal();
  } else {
    rec.win = window.open(url, "", "width=" + width + ",height=" + height + ",resizable=yes,scrollbars=yes");
  }
  return rec;
}

// Escape or the close box: a dialog that keeps work (the enlarged editor)
// hands it back, any other gives nothing.
function editor_cancelDialog(rec) {
  var value = null;
  try {
    var w = rec.frame ? rec.frame.contentWindow : rec.win;
    if (w && typeof w.dialogResult == "function") value = w.dialogResult();
  } catch (e) {
    value = null;
  }
  editor_finishDialog(rec, value);
}

function editor_dialogFor(win) {
  for (var i = editor_dialogs.length - 1; i >= 0; i--) {
    var rec = editor_dialogs[i];
    if ((rec.frame && rec.frame.contentWindow === win) || rec.win === win) return rec;
  }
  return null;
}

function editor_dialogArguments(win) {
  var rec = editor_dialogFor(win);
  return rec ? rec.args : null;
}

// Called by a dialog page: closes it and hands value (null: cancelled) to
// the editor.
function editor_dialogReturn(win, value) {
  var rec = editor_dialogFor(win);
  if (rec) editor_finishDialog(rec, value);
}

function editor_finishDialog(rec, value) {
  if (rec.done) return;
  rec.done = true;
  for (var i = 0; i < editor_dialogs.length; i++) {
    if (editor_dialogs[i] === rec) {
      editor_dialogs.splice(i, 1);
      break;
    }
  }
  if (rec.dialog) {
    var dialog = rec.dialog;
    dialog.close();
    // The page inside may still be running the call that closed it.
    setTimeout(function () {
      if (dialog.parentNode) dialog.parentNode.removeChild(dialog);
    }, 0);
  } else if (rec.win && !rec.win.closed) {
    rec.win.close();
  }
  if (value !== null && value !== undefined && rec.onReturn) rec.onReturn(value);
}

// --- context menu ------------------------------------------------------------

var editor_menuItems = [
  ["Cut", "cut"], ["Copy", "copy"], ["Delete", "delete"], ["-"],
  ["Bold", "bold"], ["Italic", "italic"], ["Underline", "underline"], ["-"],
  ["Insert Web Link...", "createlink"], ["Insert Image...", "insertimage"], ["Insert Table...", "inserttable"],
  ["-"], ["Select All", "selectall"]
];

function editor_cMenu_generate(objname, e) {
  editor_cMenu_hide();
  var menu = document.createElement("div");
  menu.className = "editor_cmenu";
  for (var i = 0; i < editor_menuItems.length; i++) {
    var entry = editor_menuItems[i];
    if (entry[0] == "-") {
      var rule = document.createElement("hr");
      rule.style.margin = "2px 0";
      menu.appendChild(rule);
      continue;
    }
    var item = document.createElement("div");
    item.appendChild(document.createTextNode(entry[0]));
    item.editor_cmd = entry[1];
    item.onmousedown = function (ev) {
      ev.preventDefault();
      editor_cMenu(objname, this.editor_cmd);
    };
    menu.appendChild(item);
  }
  document.body.appendChild(menu);
  editor_menu = menu;
  editor_cMenu_setPosition(menu, e ? e.clientX : 0, e ? e.clientY : 0);
  document.addEventListener("mousedown", editor_cMenu_outside, true);
  return menu;
}

// Places the menu at the pointer, inside the window.
function editor_cMenu_setPosition(menu, x, y) {
  var width = menu.offsetWidth, height = menu.offsetHeight;
  var maxX = (window.innerWidth || document.documentElement.clientWidth) - width - 2;
  var maxY = (window.innerHeight || document.documentElement.clientHeight) - height - 2;
  menu.style.left = Math.max(0, Math.min(x, maxX)) + "px";
  menu.style.top = Math.max(0, Math.min(y, maxY)) + "px";
}

function editor_cMenu_outside(e) {
  if (editor_menu && !editor_menu.contains(e.target)) editor_cMenu_hide();
}

function editor_cMenu_hide() {
  if (editor_menu && editor_menu.parentNode) editor_menu.parentNode.removeChild(editor_menu);
  editor_menu = null;
  document.removeEventListener("mousedown", editor_cMenu_outside, true);
}

// Runs a context menu entry.
function editor_cMenu(objname, cmd) {
  editor_cMenu_hide();
  var ed = editor_get(objname);
  if (!ed) return;
  if (cmd == "selectall") {
    ed.area.focus();
    var range = document.createRange();
    range.selectNodeContents(ed.area);
    var sel = window.getSelection();
    sel.removeAllRanges();
    sel.addRange(range);
    editor_saveRange(ed);
    return;
  }
  editor_run(ed, cmd);
}

// --- small helpers -----------------------------------------------------------

function _editor_hex2(n) {
  var h = (n & 255).toString(16).toUpperCase();
  return h.length < 2 ? "0" + h : h;
}

// A colour as "#RRGGBB": from a Windows colour number (red in the lowest
// byte), from "rgb(r, g, b)" or from a hex text.
function _dec_to_rgb(value) {
  if (value === null || value === undefined || value === "") return "";
  if (typeof value == "string") {
    var m = value.match(/^\s*rgba?\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)/i);
    if (m) return "#" + _editor_hex2(+m[1]) + _editor_hex2(+m[2]) + _editor_hex2(+m[3]);
    if (/^#?[0-9a-f]{6}$/i.test(value)) return "#" + value.replace("#", "").toUpperCase();
    if (!/^\d+$/.test(value)) return value;
    value = parseInt(value, 10);
  }
  return "#" + _editor_hex2(value) + _editor_hex2(value >> 8) + _editor_hex2(value >> 16);
}

// True when the pointer of event e is over element obj.
function _isMouseOver(obj, e) {
  if (!obj || !e || !obj.getBoundingClientRect) return false;
  var r = obj.getBoundingClientRect();
  return e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom;
}

// The HTML area editor's commands (the pages load it after editor.js):
// the toolbar's buttons and lists run on the editing area, the source
// view, the toolbar's state and the HTML the form posts.

function editor_exec(command, value) {
  try {
    return document.execCommand(command, false, value === undefined ? null : value);
  } catch (e) {
    return false;
  }
}

function editor_prepareCommands() {
  editor_exec("styleWithCSS", false);
  editor_exec("defaultParagraphSeparator", "p");
}

// Runs the toolbar control with the given element id.
function editor_action(button_id) {
  var control = document.getElementById(button_id);
  if (!control || !control.editor_obj) return;
  var ed = editor_get(control.editor_obj);
  if (!ed) return;
  var cmd = control.editor_cmd;
  if (cmd == "fontname" || cmd == "fontsize" || cmd == "fontstyle") {
    var value = control.value;
    control.selectedIndex = 0;
    if (value != "") editor_run(ed, cmd, value);
    return;
  }
  editor_run(ed, cmd);
}

function editor_run(ed, cmd, value) {
  var objname = ed.objname;
  if (ed.mode == "textedit" && !editor_sourceButtons[cmd]) return;
  var entry = ed.config.btnList[cmd];
  var command = entry ? entry[1] : cmd;
  switch (command) {
    case "htmlmode":
      editor_setmode(objname, ed.mode == "wysiwyg" ? "textedit" : "wysiwyg");
      return;
    case "about":
      editor_about(objname);
      return;
    case "showhelp":
      editor_openDialog(ed, "editor_help.html", { objname: objname }, null, 420, 300);
      return;
    case "popupeditor":
      editor_fullscreen(ed);
      return;
    case "forecolor":
    case "backcolor":
      editor_pickColor(ed, command);
      return;
    case "createlink":
      editor_createLink(ed);
      return;
    case "insertimage":
      editor_saveRange(ed);
      editor_openDialog(ed, "insert_image.html", { objname: objname }, function (img) {
        editor_insertHTML(objname, editor_imageHTML(img));
      }, 420, 330);
      return;
    case "inserttable":
      editor_saveRange(ed);
      editor_openDialog(ed, "insert_table.html", { objname: objname }, null, 420, 310);
      return;
    case "custom1":
      editor_saveRange(ed);
      editor_openDialog(ed, "custom.html", { objname: objname }, function (phrase) {
        editor_insertHTML(objname, editor_escapeHTML(phrase));
      }, 360, 180);
      return;
    case "custom2":
      editor_insertHTML(objname, editor_escapeHTML(new Date().toLocaleDateString()));
      return;
    case "custom3":
      editor_insertHTML(objname, editor_escapeHTML(new Date().toLocaleTimeString()));
      return;
  }
  editor_restoreRange(ed);
  editor_prepareCommands();
  if (cmd == "fontname") editor_exec("fontName", value);
  else if (cmd == "fontsize") editor_exec("fontSize", value);
  else if (cmd == "fontstyle") editor_insertHTML(objname, '<span class="' + editor_escapeHTML(value) + '">', "</span>", true);
  else editor_exec(command);
  editor_saveRange(ed);
  editor_event(ed.objname);
}

function editor_imageHTML(img) {
  if (!img || !img.url) return "";
  var html = '<img src="' + editor_escapeHTML(img.url) + '" alt="' + editor_escapeHTML(img.alt || "") + '"';
  var names = ["align", "border", "hspace", "vspace"];
  for (var i = 0; i < names.length; i++) {
    var v = img[names[i]];
    if (v !== undefined && v !== null && v !== "") html += " " + names[i] + '="' + editor_escapeHTML(v) + '"';
  }
  return html + ">";
}

// The link goes in through the allow list like any other markup. An
// address the list refuses, as typed or read as markup (its references
// decoded), makes no link.
function editor_createLink(ed) {
  editor_saveRange(ed);
  var url = prompt("Web address of the link:", "http://");
  if (!url || url == "http://") {
    editor_restoreRange(ed);
    return;
  }
  var read = url;
  try {
    var doc = new DOMParser().parseFromString('<a href="' + String(url).replace(/"/g, "&quot;") + '"></a>', "text/html");
    read = doc.body.firstChild.getAttribute("href");
  } catch (e) {
    read = url;
  }
  if (!editor_addressAllowed(editor_noControls(url), false) || !editor_addressAllowed(editor_noControls(read), false)) return;
  editor_restoreRange(ed);
  var sel = window.getSelection();
  var open = '<a href="' + editor_escapeAttribute(url) + '">';
  if (sel.rangeCount && !sel.getRangeAt(0).collapsed) editor_insertHTML(ed.objname, open, "</a>");
  else editor_insertHTML(ed.objname, open + editor_escapeHTML(url) + "</a>");
  editor_event(ed.objname);
}

function editor_pickColor(ed, command) {
  editor_saveRange(ed);
  var current = "";
  try {
    current = _dec_to_rgb(document.queryCommandValue(command == "forecolor" ? "foreColor" : "backColor"));
  } catch (e) {
    current = "";
  }
  editor_openDialog(ed, "select_color.html", { objname: ed.objname, color: current }, function (color) {
    editor_restoreRange(ed);
    editor_prepareCommands();
    if (command == "forecolor") editor_exec("foreColor", color);
    else if (!editor_exec("hiliteColor", color)) editor_exec("backColor", color);
    editor_saveRange(ed);
    editor_event(ed.objname);
  }, 330, 330);
}

function editor_fullscreen(ed) {
  if (ed.config.fullscreen && typeof editor_closeFullscreen == "function") {
    editor_closeFullscreen();
    return;
  }
  var width = Math.max(400, (window.innerWidth || 800) - 40);
  var height = Math.max(300, (window.innerHeight || 600) - 64);
  var config = {};
  for (var key in ed.config) {
    if (typeof ed.config[key] != "function") config[key] = ed.config[key];
  }
  editor_openDialog(ed, "fullscreen.html", { objname: ed.objname, config: config, html: editor_getHTML(ed.objname) },
    function (html) {
      editor_setHTML(ed.objname, html);
    }, width, height);
}

// Switches between the editing area ("wysiwyg") and the HTML source
// ("textedit").
function editor_setmode(objname, mode) {
  var ed = editor_get(objname);
  if (!ed || ed.mode == mode) return;
  if (mode == "textedit") {
    ed.source.value = ed.area.innerHTML;
    ed.area.style.display = "none";
    ed.source.style.display = "";
    ed.mode = "textedit";
    editor_updateToolbar(objname, "disable");
    ed.source.focus();
  } else {
    ed.area.innerHTML = editor_clean(ed.source.value);
    ed.source.style.display = "none";
    ed.area.style.display = "";
    ed.mode = "wysiwyg";
    ed.range = null;
    editor_updateToolbar(objname, "enable");
    editor_restoreRange(ed);
  }
  editor_updateOutput(objname);
}

function editor_focus(objname) {
  var ed = editor_get(objname);
  if (!ed) return;
  if (ed.mode == "textedit") ed.source.focus();
  else editor_restoreRange(ed);
}

// Events of the editing area: keep the selection, the textarea and the
// toolbar up to date.
function editor_event(objname, e) {
  var ed = editor_get(objname);
  if (!ed) return;
  var type = e && e.type ? e.type : "";
  if (type == "keydown" && e.key == "Escape") editor_cMenu_hide();
  if (ed.mode == "wysiwyg" && type != "blur") editor_saveRange(ed);
  if (type == "blur") editor_saveRange(ed);
  if (type == "focus") editor_prepareCommands();
  editor_updateOutput(objname);
  if (ed.timer) clearTimeout(ed.timer);
  ed.timer = setTimeout(function () {
    ed.timer = null;
    editor_updateToolbar(objname);
  }, 50);
}

// "enable" or "disable" the buttons that need the editing area; without an
// action, shows the format of the selection on the toolbar.
function editor_updateToolbar(objname, action) {
  var ed = editor_get(objname);
  if (!ed) return;
  var id;
  if (action == "enable" || action == "disable") {
    for (id in ed.controls) {
      if (editor_sourceButtons[id] || ed.controls[id].className == "editor_sep") continue;
      ed.controls[id].disabled = action == "disable";
    }
    return;
  }
  if (ed.mode != "wysiwyg" || !window.getSelection) return;
  var sel = window.getSelection();
  if (!sel.rangeCount || !ed.area.contains(sel.getRangeAt(0).commonAncestorContainer)) return;
  for (id in editor_stateButtons) {
    var control = ed.controls[id];
    if (!control) continue;
    var on = false;
    try {
      on = document.queryCommandState(editor_stateButtons[id]);
    } catch (e) {
      on = false;
    }
    control.className = on ? "editor_btn editor_btnOn" : "editor_btn";
  }
}

// The HTML the form posts: "" when the editor shows nothing.
function editor_outputHTML(ed) {
  var html = editor_getHTML(ed.objname);
  if (editor_isEmptyHTML(html)) return "";
  if (ed.config.replaceNextlines) html = html.replace(/\r?\n/g, " ");
  return html;
}

// A text the visitor left as the editor loaded it posts as the page gave
// it, so a save never rewrites a value no one changed.
function editor_updateOutput(objname) {
  var ed = editor_get(objname);
  if (!ed) return;
  var html = editor_outputHTML(ed);
  ed.textarea.value = ed.loaded !== null && html == ed.loaded ? ed.stored : html;
}

// The forms' submit handler: every editor (or the one named) writes its
// HTML into its textarea.
function editor_filterOutput(objname) {
  if (objname && typeof objname == "string") {
    editor_updateOutput(objname);
    return;
  }
  for (var name in editor_objects) editor_updateOutput(name);
}

function editor_about(objname) {
  var ed = editor_get(objname);
  if (ed) editor_openDialog(ed, "about.html", { objname: objname, version: ed.config.version }, null, 380, 220);
}

function editor_getHTML(objname) {
  var ed = editor_get(objname);
  if (!ed) return "";
  return ed.mode == "textedit" ? ed.source.value : ed.area.innerHTML;
}

function editor_setHTML(objname, html) {
  var ed = editor_get(objname);
  if (!ed) return;
  if (ed.mode == "textedit") ed.source.value = html;
  else ed.area.innerHTML = editor_clean(html);
  ed.range = null;
  editor_updateOutput(objname);
}

function editor_appendHTML(objname, html) {
  var ed = editor_get(objname);
  if (!ed) return;
  if (ed.mode == "textedit") ed.source.value += html;
  else ed.area.insertAdjacentHTML("beforeend", editor_clean(html));
  editor_updateOutput(objname);
}

// Inserts str1 at the selection; with str2, wraps the selection in str1
// and str2. reqSel asks for a selection first.
function editor_insertHTML(objname, str1, str2, reqSel) {
  var ed = editor_get(objname);
  if (!ed) return;
  if (ed.mode == "textedit") {
    var s = ed.source;
    var start = s.selectionStart || 0, end = s.selectionEnd || 0;
    var middle = s.value.substring(start, end);
    if (reqSel && middle == "") {
      alert("Please select some text first.");
      return;
    }
    var text = str2 != null ? str1 + middle + str2 : str1;
    s.value = s.value.substring(0, start) + text + s.value.substring(end);
    editor_updateOutput(objname);
    return;
  }
  editor_restoreRange(ed);
  var sel = window.getSelection();
  var range = sel.rangeCount ? sel.getRangeAt(0) : null;
  var selected = "";
  if (range && !range.collapsed) {
    var holder = document.createElement("div");
    holder.appendChild(range.cloneContents());
    selected = holder.innerHTML;
  }
  if (reqSel && selected == "") {
    alert("Please select some text first.");
    return;
  }
  var html = editor_clean(str2 != null ? str1 + selected + str2 : str1);
  if (html == "") return;
  if (!editor_exec("insertHTML", html) && range) {
    range.deleteContents();
    var fragment = range.createContextualFragment(html);
    var last = fragment.lastChild;
    range.insertNode(fragment);
    if (last) {
      range.setStartAfter(last);
      range.collapse(true);
      sel.removeAllRanges();
      sel.addRange(range);
    }
  }
  editor_saveRange(ed);
  editor_event(objname);
}

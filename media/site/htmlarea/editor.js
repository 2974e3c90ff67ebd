/*
  HTML area editor, version 2.03.

  Turns a form's textarea into a WYSIWYG editing area with a toolbar. The
  page sets _editor_url (the folder of this file, ending in "/") before it
  loads this file, then calls editor_generate("fieldname") after the
  textarea. On submit every form copies the edited HTML back into the
  textarea, so the field is posted as HTML.

  Toolbar pictures are taken from _editor_url + "images/", dialogs from
  _editor_url + "popups/". Dialogs open in the page as modal <dialog>
  elements, or as windows where a browser has no <dialog>.
*/

if (typeof _editor_url != "string") _editor_url = "";

var editor_defaultConfig = {
  version: "2.03",
  width: "auto",
  height: "auto",
  bodyStyle: "background-color: #FFFFFF; font-family: Verdana; font-size: x-small;",
  imgURL: _editor_url + "images/",
  popupURL: _editor_url + "popups/",
  debug: 0,
  replaceNextlines: 0,
  plaintextInput: 0,
  contextMenu: 0,
  stylesheet: "",

  toolbar: [
    ["fontname"],
    ["fontsize"],
//  ["fontstyle"],
//  ["linebreak"],
    ["bold", "italic", "underline", "separator"],
//  ["strikethrough", "subscript", "superscript", "separator"],
    ["justifyleft", "justifycenter", "justifyright", "separator"],
    ["orderedlist", "unorderedlist", "outdent", "indent", "separator"],
    ["forecolor", "backcolor", "separator"],
//  ["custom1", "custom2", "custom3", "separator"],
    ["horizontalrule", "createlink", "insertimage", "inserttable", "htmlmode", "separator"],
    ["popupeditor", "about"]
  ],

  fontnames: {
    "Arial": "arial, helvetica, sans-serif",
    "Courier New": "courier new, courier, mono",
    "Georgia": "Georgia, Times New Roman, Times, Serif",
    "Tahoma": "Tahoma, Arial, Helvetica, sans-serif",
    "Times New Roman": "times new roman, times, serif",
    "Verdana": "Verdana, Arial, Helvetica, sans-serif",
    "impact": "impact",
    "WingDings": "WingDings"
  },

  fontsizes: {
    "1 (8 pt)": "1",
    "2 (10 pt)": "2",
    "3 (12 pt)": "3",
    "4 (14 pt)": "4",
    "5 (18 pt)": "5",
    "6 (24 pt)": "6",
    "7 (36 pt)": "7"
  },

  // Paragraph styles for the "fontstyle" list: name, class, CSS of the class.
  fontstyles: [
//  { name: "Headline", className: "headline", classStyle: "font-family: arial; font-size: 28px;" }
  ],

  // id: [tooltip, command, picture]
  btnList: {
    bold:           ["Bold", "bold", "ed_format_bold.gif"],
    italic:         ["Italic", "italic", "ed_format_italic.gif"],
    underline:      ["Underline", "underline", "ed_format_underline.gif"],
    strikethrough:  ["Strikethrough", "strikethrough", "ed_format_strike.gif"],
    subscript:      ["Subscript", "subscript", "ed_format_sub.gif"],
    superscript:    ["Superscript", "superscript", "ed_format_sup.gif"],
    justifyleft:    ["Justify Left", "justifyleft", "ed_align_left.gif"],
    justifycenter:  ["Justify Center", "justifycenter", "ed_align_center.gif"],
    justifyright:   ["Justify Right", "justifyright", "ed_align_right.gif"],
    orderedlist:    ["Ordered List", "insertorderedlist", "ed_list_num.gif"],
    unorderedlist:  ["Bulleted List", "insertunorderedlist", "ed_list_bullet.gif"],
    outdent:        ["Decrease Indent", "outdent", "ed_indent_less.gif"],
    indent:         ["Increase Indent", "indent", "ed_indent_more.gif"],
    forecolor:      ["Font Color", "forecolor", "ed_color_fg.gif"],
    backcolor:      ["Background Color", "backcolor", "ed_color_bg.gif"],
    horizontalrule: ["Horizontal Rule", "inserthorizontalrule", "ed_hr.gif"],
    createlink:     ["Insert Web Link", "createlink", "ed_link.gif"],
    insertimage:    ["Insert Image", "insertimage", "ed_image.gif"],
    inserttable:    ["Insert Table", "inserttable", "insert_table.gif"],
    htmlmode:       ["View HTML Source", "htmlmode", "ed_html.gif"],
    popupeditor:    ["Enlarge Editor", "popupeditor", "fullscreen_maximize.gif"],
    about:          ["About this editor", "about", "ed_about.gif"],
    help:           ["Help using editor", "showhelp", "ed_help.gif"],
    cut:            ["Cut", "cut", "ed_cut.gif"],
    copy:           ["Copy", "copy", "ed_copy.gif"],
    "delete":       ["Delete", "delete", "ed_delete.gif"],
    undo:           ["Undo", "undo", "ed_undo.gif"],
    redo:           ["Redo", "redo", "ed_redo.gif"],
    custom1:        ["Insert a phrase", "custom1", "ed_custom.gif"],
    custom2:        ["Insert today's date", "custom2", "ed_custom.gif"],
    custom3:        ["Insert the time", "custom3", "ed_custom.gif"]
  }
};

// Every editor of the page by its field name.
var editor_objects = {};
// Open dialogs, innermost last.
var editor_dialogs = [];
var editor_styleAdded = false;
var editor_menu = null;

// Buttons that work in the HTML source view too.
var editor_sourceButtons = { htmlmode: 1, popupeditor: 1, about: 1, help: 1 };
// Buttons that show whether the selection has their format.
var editor_stateButtons = {
  bold: "bold", italic: "italic", underline: "underline", strikethrough: "strikethrough",
  subscript: "subscript", superscript: "superscript", justifyleft: "justifyLeft",
  justifycenter: "justifyCenter", justifyright: "justifyRight",
  orderedlist: "insertOrderedList", unorderedlist: "insertUnorderedList"
};

function editor_addStyles() {
  if (editor_styleAdded) return;
  editor_styleAdded = true;
  var css =
    ".editor_box { display: inline-block; vertical-align: top; box-sizing: border-box; border: 1px solid #808080;" +
    " background: #D4D0C8; padding: 2px; font: 11px Verdana, Arial, sans-serif; text-align: left; }\n" +
    ".editor_row { display: flex; flex-wrap: wrap; align-items: center; margin-bottom: 2px; }\n" +
    ".editor_btn { width: 24px; height: 22px; margin: 0; padding: 1px; border: 1px solid transparent;" +
    " background: transparent; cursor: default; }\n" +
    ".editor_btn img { display: block; width: 18px; height: 18px; margin: auto; border: 0; }\n" +
    ".editor_btn:hover { border-color: #FFFFFF #808080 #808080 #FFFFFF; }\n" +
    ".editor_btn:active, .editor_btnOn { border-color: #808080 #FFFFFF #FFFFFF #808080; background: #E8E6E0; }\n" +
    ".editor_btn[disabled] { opacity: 0.35; border-color: transparent; background: transparent; }\n" +
    ".editor_sep { width: 0; height: 18px; margin: 0 3px; border-left: 1px solid #808080;" +
    " border-right: 1px solid #FFFFFF; }\n" +
    ".editor_select { font: 11px Verdana, Arial, sans-serif; margin: 0 2px 0 0; }\n" +
    // The editing area holds the field's markup: nothing in it draws outside
    // it or over the toolbar and the page (its own stacking context, the
    // box of anything fixed inside it, and clipped).
    ".editor_area { box-sizing: border-box; width: 100%; overflow: auto; border: 1px solid #808080;" +
    " padding: 2px 4px; cursor: text; contain: strict; isolation: isolate; }\n" +
    ".editor_source { box-sizing: border-box; width: 100%; font: 12px monospace; border: 1px solid #808080; }\n" +
    ".editor_dialog { padding: 0; border: 1px solid #808080; background: #D4D0C8; }\n" +
    ".editor_dialog::backdrop { background: rgba(0, 0, 0, 0.2); }\n" +
    ".editor_dialog iframe { display: block; border: 0; }\n" +
    ".editor_dialog_title { background: #0A246A; color: #FFFFFF; font: bold 11px Verdana, Arial, sans-serif;" +
    " padding: 3px 4px; }\n" +
    ".editor_dialog_title button { float: right; font: bold 10px Verdana, Arial, sans-serif; padding: 0 4px;" +
    " line-height: 12px; }\n" +
    ".editor_cmenu { position: fixed; z-index: 10000; min-width: 140px; padding: 2px 0; background: #F0F0F0;" +
    " border: 1px solid #808080; box-shadow: 2px 2px 4px rgba(0, 0, 0, 0.3); font: 11px Verdana, Arial, sans-serif; }\n" +
    ".editor_cmenu div { padding: 3px 16px; cursor: default; white-space: nowrap; }\n" +
    ".editor_cmenu div:hover { background: #0A246A; color: #FFFFFF; }\n";
  var style = document.createElement("style");
  style.type = "text/css";
  style.appendChild(document.createTextNode(css));
  (document.head || document.getElementsByTagName("head")[0] || document.body).appendChild(style);
}

function editor_findTextarea(objname) {
  var list = document.getElementsByName(objname);
  for (var i = 0; i < list.length; i++) {
    if (list[i].tagName && list[i].tagName.toLowerCase() == "textarea") return list[i];
  }
  var byId = document.getElementById(objname);
  if (byId && byId.tagName && byId.tagName.toLowerCase() == "textarea") return byId;
  return null;
}

// The default configuration overlaid by the page's own settings.
function editor_mergeConfig(defaults, user) {
  var config = {}, key;
  for (key in defaults) config[key] = defaults[key];
  if (user) {
    for (key in user) config[key] = user[key];
  }
  return config;
}

function editor_cssSize(value) {
  if (typeof value == "number") return value + "px";
  var text = String(value);
  return /^\d+(\.\d+)?$/.test(text) ? text + "px" : text;
}

// Width and height from the configuration; "auto" takes them from the
// textarea: its style size, else columns and rows, else 100% by 200.
function editor_size(ta, config) {
  var width = config.width, height = config.height;
  if (width == "auto") {
    if (ta.style.width) width = ta.style.width;
    else if (ta.getAttribute("cols")) width = (parseInt(ta.getAttribute("cols"), 10) * 8 + 22) + "px";
    else width = "100%";
  }
  if (height == "auto") {
    if (ta.style.height) height = ta.style.height;
    else if (ta.getAttribute("rows")) height = (parseInt(ta.getAttribute("rows"), 10) * 17) + "px";
    else height = "200px";
  }
  return { width: editor_cssSize(width), height: editor_cssSize(height) };
}

function editor_escapeHTML(text) {
  return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

// An attribute's value in double quotes: a carriage return as a reference,
// since a browser reads a raw one as a line feed and the value would change
// when it is read again.
function editor_escapeAttribute(text) {
  return editor_escapeHTML(text).replace(/\r/g, "&#13;");
}

// kelo:rich-text-rules

function editor_has(map, key) {
  return Object.prototype.hasOwnProperty.call(map, key);
}

// The text without control characters but tab, line feed and carriage
// return, as the site's cleaners write it.
function editor_noControls(text) {
  return String(text).replace(/[\x00-\x08\x0b\x0c\x0e-\x1f]+/g, "");
}

// True for an address the page may link to (picture: may load): a scheme
// of the list, or none (relative). Browsers skip control characters and
// blanks in a scheme.
function editor_addressAllowed(value, picture) {
  var scheme = /^([a-z][a-z0-9+.\-]*):/.exec(value.replace(/[\x00-\x20\x7f]+/g, "").toLowerCase());
  if (!scheme) return true;
  return editor_has(editor_rules.sets[picture ? "picture" : "link"], scheme[1]);
}

// True when every "(" of a style's value opens one of the colour functions
// and every one is closed.
function editor_styleCalls(value) {
  if (value.split("(").length != value.split(")").length) return false;
  var calls = value.match(/[a-zA-Z\-]* *\(/g) || [];
  for (var i = 0; i < calls.length; i++) {
    if (!editor_has(editor_rules.sets.functions, calls[i].replace(/ *\($/, "").toLowerCase())) return false;
  }
  return true;
}

// The style's plain declarations, written again; "" when none is left.
function editor_cleanStyle(style) {
  var sets = editor_rules.sets;
  var kept = [];
  var declarations = style.replace(/[\t\r\n]/g, " ").split(";");
  for (var i = 0; i < declarations.length; i++) {
    var colon = declarations[i].indexOf(":");
    if (colon < 0) continue;
    var property = declarations[i].substring(0, colon).replace(/^ +| +$/g, "").toLowerCase();
    var value = declarations[i].substring(colon + 1).replace(/^ +| +$/g, "");
    if (!editor_has(sets.style, property) || value == "") continue;
    // No escapes, comments, addresses or expressions; nothing pulled out
    // of its box over the page around it.
    if (!/^[a-zA-Z0-9#%., '"!+\-()]*$/.test(value) || !editor_styleCalls(value)) continue;
    if (editor_has(sets["no-negative"], property) && value.indexOf("-") >= 0) continue;
    if (editor_has(sets["words-only"], property) && !/^[a-zA-Z\-]+$/.test(value)) continue;
    kept.push(property + ": " + value);
  }
  return kept.join("; ");
}

// One attribute written again (name="value"), or "" when it goes. The
// value is the one the browser read, references decoded.
function editor_cleanAttribute(name, rule, value) {
  value = editor_noControls(value);
  var ok = true;
  switch (rule) {
    case "address":
    case "picture":
      ok = editor_addressAllowed(value, rule == "picture");
      break;
    case "number":
      ok = /^\s*[+\-]?[0-9]{1,6}(\.[0-9]+)?\s*(%|px)?\s*$/i.test(value);
      break;
    case "colour":
      ok = /^\s*#?[a-zA-Z0-9]{1,20}\s*$/.test(value);
      break;
    case "align":
      var word = /^\s*([a-zA-Z]+)\s*$/.exec(value);
      ok = !!word && editor_has(editor_rules.sets.align, word[1].toLowerCase());
      break;
    case "words":
      ok = /^[a-zA-Z0-9 ,_'"\-]*$/.test(value);
      break;
    case "flag":
      return " " + name;
    case "classes":
      // Only the classes the editor's own controls make: one of the page's
      // or the editor's would style the markup as part of the page.
      var kept = [];
      var classes = value.toLowerCase().split(/[\t\r\n\f ]+/);
      for (var c = 0; c < classes.length; c++) {
        if (classes[c] != "" && editor_has(editor_rules.sets.classes, classes[c])) kept.push(classes[c]);
      }
      value = kept.join(" ");
      ok = value != "";
      break;
    case "style":
      value = editor_cleanStyle(value);
      ok = value != "";
      break;
  }
  return ok ? " " + name + '="' + editor_escapeAttribute(value) + '"' : "";
}

// The markup of node's children as the allow list keeps it, pushed onto
// out. tables counts the tables of the markup's own that are open.
function editor_cleanChildren(node, out, tables) {
  for (var child = node.firstChild; child; child = child.nextSibling) {
    if (child.nodeType == 3) {
      out.push(editor_escapeHTML(editor_noControls(child.data)).replace(/\u00a0/g, "&nbsp;"));
      continue;
    }
    if (child.nodeType != 1) continue;  // comments and the like go
    var name = child.nodeName.toLowerCase();
    if (editor_has(editor_rules.sets.dropped, name)) continue;
    var own = editor_has(editor_rules.elements, name) ? editor_rules.elements[name] : null;
    // An unknown element, or a row or cell outside a table of the markup's
    // own: its tags go, its text stays.
    if (!own || (editor_has(editor_rules.sets.table, name) && tables == 0)) {
      editor_cleanChildren(child, out, tables);
      continue;
    }
    out.push("<" + name);
    var seen = {};
    for (var i = 0; i < child.attributes.length; i++) {
      var attribute = child.attributes[i].name.toLowerCase();
      if (editor_has(seen, attribute)) continue;
      seen[attribute] = 1;
      var rule = editor_has(own, attribute) ? own[attribute] :
        (editor_has(editor_rules.common, attribute) ? editor_rules.common[attribute] : "");
      if (rule) out.push(editor_cleanAttribute(attribute, rule, child.attributes[i].value));
    }
    out.push(">");
    if (editor_has(editor_rules.sets["void"], name)) continue;
    editor_cleanChildren(child, out, tables + (name == "table" ? 1 : 0));
    out.push("</" + name + ">");
  }
}

// Markup taken into the editing area (the field's starting text, the HTML
// source view, a paste, a dialog's insert) keeps only what the allow list
// keeps, as the site's cleaner would store it. It is read in a separate,
// inert document first, so nothing of it loads or runs, and written again
// from its elements and checked attributes: nothing else of it reaches the
// live page.
function editor_clean(html) {
  var doc = null;
  try {
    if (typeof DOMParser == "function") doc = new DOMParser().parseFromString("<!DOCTYPE html><body>" + html, "text/html");
  } catch (e) {
    doc = null;
  }
  if (!doc || !doc.body) return editor_escapeHTML(editor_noControls(html));
  var out = [];
  editor_cleanChildren(doc.body, out, 0);
  return out.join("");
}

// Markup handed over by a paste or a drop: its HTML through the allow
// list, or its plain text.
function editor_insertData(objname, data) {
  var html = data.getData("text/html");
  var text = data.getData("text/plain");
  if (html) {
    editor_insertHTML(objname, html);
  } else if (text) {
    editor_insertHTML(objname, editor_escapeHTML(text).replace(/\r?\n/g, "<br>"));
  }
}

function editor_paste(objname, e) {
  var data = e.clipboardData;
  if (!data) return;
  e.preventDefault();
  editor_insertData(objname, data);
}

// A drop from outside the editing area is taken as a paste at the point of
// the drop; a move inside the area is left to the browser, its markup is
// the area's own.
function editor_drop(objname, e) {
  var ed = editor_get(objname);
  if (!ed || ed.dragging || !e.dataTransfer) return;
  e.preventDefault();
  var range = null;
  if (document.caretRangeFromPoint) {
    range = document.caretRangeFromPoint(e.clientX, e.clientY);
  } else if (document.caretPositionFromPoint) {
    var point = document.caretPositionFromPoint(e.clientX, e.clientY);
    if (point) {
      range = document.createRange();
      range.setStart(point.offsetNode, point.offset);
      range.collapse(true);
    }
  }
  if (range && ed.area.contains(range.startContainer)) {
    ed.area.focus();
    var sel = window.getSelection();
    sel.removeAllRanges();
    sel.addRange(range);
    ed.range = range.cloneRange();
  }
  editor_insertData(objname, e.dataTransfer);
}

// True when the markup shows nothing: no text and no picture, rule or table.
function editor_isEmptyHTML(html) {
  if (!/\S/.test(html)) return true;
  if (!document.implementation || !document.implementation.createHTMLDocument) return false;
  var doc = document.implementation.createHTMLDocument("");
  var box = doc.createElement("div");
  box.innerHTML = html;
  var text = (box.textContent || "").replace(/[\s\u00a0]+/g, "");
  if (text != "") return false;
  return !box.querySelector("img,hr,table,iframe,object,embed,input,select,textarea,video,audio,canvas,svg");
}

function editor_inputHTML(config, value) {
  var html = value;
  if (config.plaintextInput) html = editor_escapeHTML(html).replace(/\r?\n/g, "<br>\n");
  else if (config.replaceNextlines) html = html.replace(/\r?\n/g, "<br>\n");
  return editor_clean(html);
}

function editor_makeButton(ed, id, entry) {
  var button = document.createElement("button");
  button.type = "button";
  button.className = "editor_btn";
  button.id = "_" + ed.objname + "_" + id;
  button.title = entry[0];
  button.editor_obj = ed.objname;
  button.editor_cmd = id;
  var picture = entry[2];
  if (id == "popupeditor" && ed.config.fullscreen) {
    picture = "fullscreen_minimize.gif";
    button.title = "Return to the form";
  }
  var img = document.createElement("img");
  img.src = ed.config.imgURL + picture;
  img.alt = entry[0];
  button.appendChild(img);
  // Keeps the focus and the selection in the editing area.
  button.onmousedown = function (e) {
    if (e && e.preventDefault) e.preventDefault();
    return false;
  };
  button.onclick = function () {
    editor_action(this.id);
    return false;
  };
  return button;
}

function editor_makeSelect(ed, id, entries, title) {
  var select = document.createElement("select");
  select.className = "editor_select";
  select.id = "_" + ed.objname + "_" + id;
  select.title = title;
  select.editor_obj = ed.objname;
  select.editor_cmd = id;
  var first = document.createElement("option");
  first.value = "";
  first.text = title;
  select.appendChild(first);
  for (var i = 0; i < entries.length; i++) {
    var option = document.createElement("option");
    option.value = entries[i][1];
    option.text = entries[i][0];
    select.appendChild(option);
  }
  select.onchange = function () {
    editor_action(this.id);
  };
  return select;
}

function editor_pairs(map) {
  var list = [];
  for (var key in map) list.push([key, map[key]]);
  return list;
}

function editor_buildToolbar(ed) {
  var toolbar = document.createElement("div");
  toolbar.className = "editor_toolbar";
  var row = document.createElement("div");
  row.className = "editor_row";
  toolbar.appendChild(row);
  var groups = ed.config.toolbar || [];
  for (var g = 0; g < groups.length; g++) {
    var group = groups[g];
    for (var i = 0; i < group.length; i++) {
      var id = group[i];
      var item = null;
      if (id == "linebreak") {
        row = document.createElement("div");
        row.className = "editor_row";
        toolbar.appendChild(row);
      } else if (id == "separator") {
        item = document.createElement("span");
        item.className = "editor_sep";
      } else if (id == "fontname") {
        item = editor_makeSelect(ed, id, editor_pairs(ed.config.fontnames), "Font");
      } else if (id == "fontsize") {
        item = editor_makeSelect(ed, id, editor_pairs(ed.config.fontsizes), "Size");
      } else if (id == "fontstyle") {
        var styles = [];
        for (var s = 0; s < (ed.config.fontstyles || []).length; s++) {
          styles.push([ed.config.fontstyles[s].name, ed.config.fontstyles[s].className]);
        }
        item = editor_makeSelect(ed, id, styles, "Style");
      } else if (ed.config.btnList[id]) {
        item = editor_makeButton(ed, id, ed.config.btnList[id]);
      }
      if (item) {
        row.appendChild(item);
        ed.controls[id] = item;
      }
    }
  }
  return toolbar;
}

// Replaces the textarea named objname by the editor. userConfig, when
// given, overrides settings of editor_defaultConfig.
function editor_generate(objname, userConfig) {
  var ta = editor_findTextarea(objname);
  if (!ta) {
    alert("editor_generate: no textarea named \"" + objname + "\" on this page.");
    return false;
  }
  if (editor_objects[objname]) return true;
  var config = editor_mergeConfig(editor_defaultConfig, userConfig);
  config.objname = objname;
  ta.config = config;
  editor_addStyles();

  // stored: the text the page gave the box; loaded: the editor's own text
  // of it right after loading, which may spell it otherwise (a character
  // reference as the character, say).
  var ed = { objname: objname, textarea: ta, config: config, mode: "wysiwyg", range: null, controls: {}, timer: null,
             dragging: false, stored: ta.value, loaded: null };
  editor_objects[objname] = ed;
  var size = editor_size(ta, config);

  var box = document.createElement("div");
  box.className = "editor_box";
  box.id = "_" + objname + "_editor";
  box.style.width = size.width;
  box.appendChild(editor_buildToolbar(ed));

  var area = document.createElement("div");
  area.className = "editor_area";
  area.id = "_" + objname + "_editarea";
  area.contentEditable = "true";
  area.style.cssText = config.bodyStyle || "";
  area.style.height = size.height;
  area.innerHTML = editor_inputHTML(config, ta.value);
  box.appendChild(area);

  var source = document.createElement("textarea");
  source.className = "editor_source";
  source.id = "_" + objname + "_source";
  source.style.height = size.height;
  source.style.display = "none";
  box.appendChild(source);

  ed.box = box;
  ed.area = area;
  ed.source = source;

  if (config.stylesheet) {
    var link = document.createElement("link");
    link.rel = "stylesheet";
    link.href = config.stylesheet;
    (document.head || document.body).appendChild(link);
  }

  var handler = function (e) {
    editor_event(objname, e);
  };
  var events = ["keydown", "keyup", "mouseup", "input", "focus", "blur"];
  for (var i = 0; i < events.length; i++) area.addEventListener(events[i], handler, false);
  source.addEventListener("input", handler, false);
  area.addEventListener("paste", function (e) {
    editor_paste(objname, e);
  }, false);
  area.addEventListener("dragstart", function () {
    ed.dragging = true;
  }, false);
  area.addEventListener("dragend", function () {
    ed.dragging = false;
  }, false);
  area.addEventListener("drop", function (e) {
    editor_drop(objname, e);
  }, false);
  document.addEventListener("selectionchange", function () {
    if (ed.mode == "wysiwyg") editor_saveRange(ed);
  }, false);
  area.addEventListener("contextmenu", function (e) {
    if (!ed.config.contextMenu) return;
    e.preventDefault();
    editor_saveRange(ed);
    editor_cMenu_generate(objname, e);
  }, false);

  if (!config.debug) ta.style.display = "none";
  ta.parentNode.insertBefore(box, ta.nextSibling);
  editor_attachSubmit(objname);
  ed.loaded = editor_outputHTML(ed);
  editor_updateOutput(objname);
  return true;
}

// Every form of the page copies the editor's HTML into its textarea on
// submit; forms further down the page are reached once it has loaded.
function editor_attachSubmit(objname) {
  var attach = function () {
    for (var i = 0; i < document.forms.length; i++) {
      var form = document.forms[i];
      var mark = "_editor_submit_" + objname;
      if (form[mark] === true) continue;
      form[mark] = true;
      form.addEventListener("submit", function () {
        editor_filterOutput(objname);
      }, false);
    }
  };
  attach();
  if (document.readyState == "loading") document.addEventListener("DOMContentLoaded", attach, false);
}

function editor_get(objname) {
  return editor_objects[objname] || null;
}

function editor_saveRange(ed) {
  if (!window.getSelection) return;
  var sel = window.getSelection();
  if (sel.rangeCount == 0) return;
  var range = sel.getRangeAt(0);
  if (ed.area.contains(range.commonAncestorContainer)) ed.range = range.cloneRange();
}

// Puts the focus back into the editing area with the last selection; a
// selection the area still has stays as it is.
function editor_restoreRange(ed) {
  if (!window.getSelection) {
    ed.area.focus();
    return;
  }
  var sel = window.getSelection();
  if (document.activeElement === ed.area && sel.rangeCount &&
      ed.area.contains(sel.getRangeAt(0).commonAncestorContainer)) return;
  ed.area.focus();
  var range = ed.range;
  if (!range || !ed.area.contains(range.commonAncestorContainer)) {
    range = document.createRange();
    range.selectNodeContents(ed.area);
    range.collapse(false);
  }
  sel.removeAllRanges();
  sel.addRange(range);
}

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

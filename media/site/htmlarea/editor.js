/*
  HTML area editor, version 2.03.

  Turns a form's textarea into a WYSIWYG editing area with a toolbar. The
  page sets _editor_url (the folder of this file, ending in "/") before it
  loads this file and, in this order, editor_clean.js (the allow list),
  editor_commands.js (the toolbar's commands) and editor_dialogs.js (the
  dialogs and the context menu), then calls editor_generate("fieldname")
  after the textarea. This file holds the settings, the editor's making
  and its toolbar. On submit every form copies the edited HTML back into the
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

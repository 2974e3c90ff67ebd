// The HTML area editor's allow list (the pages load it after editor.js):
// markup taken into the editing area, from a paste, a drop, the source
// view or a dialog, keeps only what the site's cleaners keep.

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

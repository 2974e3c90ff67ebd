/*
  Tooltips for the generated pages, version 1.2.

  A page loads this file in its head, writes the hidden DIV "TipLayer" at
  the start of its body and then loads its project's data file
  (NAME_style.js or NAME_style_sf.js). The data file fills Text and Style,
  sets FiltersEnabled and calls applyCssFilter(). A field's "[?]" link
  calls stm(Text[j],Style[s]) on mouse-over and htm() on mouse-out. The
  file is the same for every project of a folder.

  Text[j]  = [title, text]
  Style[n] = 25 display settings: TitleColor, TextColor, TitleBgColor,
             TextBgColor, TitleBgImag, TextBgImag, TitleTextAlign,
             TextTextAlign, TitleFontFace, TextFontFace, TipPosition,
             StickyStyle, TitleFontSize, TextFontSize, Width, Height,
             BorderSize, PadTextArea, CoordinateX, CoordinateY,
             TransitionNumber, TransitionDuration, TransparencyLevel,
             ShadowType, ShadowColor
*/

var Text = [];
var Style = [];

var tipEngine = "Tooltips 1.2";

// Browser families. document.all is false in today's browsers, which
// therefore count as DOM browsers.
var tipAll = document.all ? true : false;
var tipById = document.getElementById ? true : false;
var tipIE4 = tipAll && !tipById;
var tipIE5 = tipAll && tipById;
var tipIE = tipIE4 || tipIE5;
var tipNS4 = navigator.appName.toLowerCase() == "netscape" && parseInt(navigator.appVersion, 10) == 4 && !tipById;
var tipDOM = tipById && !tipAll;
var tipKnown = tipIE || tipNS4 || tipDOM;
var tipOpera = navigator.userAgent.indexOf("Opera") >= 0;
var tipFilters = tipIE5 && !tipOpera && /MSIE (5\.5|6)/.test(navigator.userAgent);

// Old Gecko builds report the window's inner size, scroll bars included.
var tipProductDate = parseInt(navigator.productSub, 10) || 0;
var tipInnerSize = !tipIE && tipProductDate < 20020823;
var tipAllowance = tipInnerSize ? 15 : 0;
var tipBuild20001108 = tipProductDate == 20001108;

// Defaults for settings left empty, 0 or missing.
var tipDefaults = [];
tipDefaults[8] = "Verdana,Arial,Helvetica";
tipDefaults[9] = "Verdana,Arial,Helvetica";
tipDefaults[12] = 1;
tipDefaults[13] = 1;
tipDefaults[14] = 200;
tipDefaults[16] = 0;
tipDefaults[17] = 0;
tipDefaults[18] = 10;
tipDefaults[19] = 10;

// State of the current message.
var tipMoving = false;
var tipShown = 0;
var tipSticky = "";
var tipPlace = null;
var tipWinWidth = window.innerWidth;
var tipWinHeight = window.innerHeight;

function tipLayer() {
  if (tipById) return document.getElementById("TipLayer");
  if (tipIE4) return document.all["TipLayer"];
  if (tipNS4 && document.layers) return document.layers["TipLayer"];
  return null;
}

function tipStyleOf(layer) {
  return tipNS4 ? layer : layer.style;
}

// The element that holds the page's scroll offsets and window size:
// the document element in standards mode, else the body.
function tipRoot() {
  if (document.compatMode && document.compatMode != "BackCompat" && document.documentElement)
    return document.documentElement;
  return document.body || document.documentElement;
}

function tipScrollX() {
  if (typeof window.pageXOffset == "number") return window.pageXOffset;
  return tipRoot().scrollLeft;
}

function tipScrollY() {
  if (typeof window.pageYOffset == "number") return window.pageYOffset;
  return tipRoot().scrollTop;
}

function tipWindowWidth() {
  if (tipInnerSize && typeof window.innerWidth == "number") return window.innerWidth;
  return tipRoot().clientWidth;
}

function tipWindowHeight() {
  if (tipInnerSize && typeof window.innerHeight == "number") return window.innerHeight;
  return tipRoot().clientHeight;
}

function tipNumber(value, fallback) {
  var n = parseFloat(value);
  return isNaN(n) ? fallback : n;
}

function tipLower(value) {
  return String(value == null ? "" : value).toLowerCase();
}

function tipAttr(value) {
  return String(value).replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;");
}

function tipAlign(value) {
  var a = tipLower(value);
  return a == "" || a == "left" ? "" : ' align="' + tipAttr(a) + '"';
}

function tipFont(face, size, color) {
  return '<font face="' + tipAttr(face) + '" size="' + tipAttr(size) + '"' +
         (color ? ' color="' + tipAttr(color) + '"' : "") + ">";
}

// Puts the defaults into the preset, where the next showing finds them.
function tipFillDefaults(s) {
  for (var i = 0; i < 25; i++) {
    var v = s[i];
    if (v === undefined || v === null || v === "" || v === 0) s[i] = tipDefaults[i] !== undefined ? tipDefaults[i] : "";
  }
}

function tipHtml(t, s, sticky) {
  var title = t[0] == null ? "" : String(t[0]);
  var text = t[1] == null ? "" : String(t[1]);
  var outer = '<table width="' + tipAttr(s[14]) + '" border="0" cellspacing="0" cellpadding="' + tipAttr(s[16]) + '"';
  if (s[2]) outer += ' bgcolor="' + tipAttr(s[2]) + '"';
  if (s[4]) outer += ' background="' + tipAttr(s[4]) + '"';
  if (tipBuild20001108) outer += ' style="' + (s[2] ? "border:" + tipAttr(s[16]) + "px solid " + tipAttr(s[2]) + ";" : "") + '"';
  var html = outer + "><tr><td>";
  if (title != "" || sticky == "sticky") {
    html += '<table width="100%" border="0" cellspacing="0" cellpadding="0"><tr><td' + tipAlign(s[6]) + ">" +
            tipFont(s[8], s[12], s[0]) + "<b>" + title + "</b></font></td>";
    if (sticky == "sticky") {
      html += '<td align="right">' + tipFont(s[8], s[12], s[0]) +
              '<b><a href="#" onclick="stickyhide(); return false;"' +
              (s[0] ? ' style="color:' + tipAttr(s[0]) + '"' : "") + ">Close</a></b></font></td>";
    }
    html += "</tr></table>";
  }
  html += '<table width="100%"' + (s[15] ? ' height="' + tipAttr(s[15]) + '"' : "") +
          ' border="0" cellspacing="0" cellpadding="' + tipAttr(s[17]) + '"';
  if (s[3]) html += ' bgcolor="' + tipAttr(s[3]) + '"';
  if (s[5]) html += ' background="' + tipAttr(s[5]) + '"';
  if (tipBuild20001108) html += ' style="padding:' + tipAttr(s[17]) + 'px"';
  html += '><tr><td valign="top"' + tipAlign(s[7]) + ">" + tipFont(s[9], s[13], s[1]) + text +
          "</font></td></tr></table></td></tr></table>";
  return html;
}

function tipWidthOf(layer) {
  if (tipNS4) return layer.clip.width;
  return layer.offsetWidth || 0;
}

function tipHeightOf(layer) {
  if (tipNS4) return layer.clip.height;
  return layer.offsetHeight || 0;
}

function tipMoveTo(layer, x, y) {
  if (tipNS4) {
    layer.moveTo(x, y);
  } else if (tipDOM) {
    layer.style.left = x + "px";
    layer.style.top = y + "px";
  } else {
    layer.style.left = x;
    layer.style.top = y;
  }
}

function tipHide() {
  var layer = tipLayer();
  if (!layer) return;
  tipStyleOf(layer).visibility = tipNS4 ? "hide" : "hidden";
  tipMoveTo(layer, 0, -800);
}

// Shows message t with preset s from the next pointer move on.
function stm(t, s) {
  if (!tipKnown) return;
  if (!t || t.length < 2) {
    alert(tipEngine + ": the Text entry holds " + (t ? t.length : 0) + " entries; it needs 2.");
    return;
  }
  if (!s || s.length < 25) {
    alert(tipEngine + ": the Style preset holds " + (s ? s.length : 0) + " entries; it needs 25.");
    return;
  }
  var layer = tipLayer();
  if (!layer) return;
  tipFillDefaults(s);
  var sticky = tipLower(s[11]);
  var html = tipHtml(t, s, sticky);
  if (tipNS4) {
    layer.document.open();
    layer.document.write(html);
    layer.document.close();
  } else {
    if (tipIE4) layer.style.width = s[14];
    layer.innerHTML = html;
  }
  tipSticky = sticky;
  tipPlace = {
    kind: tipLower(s[10]),
    x: tipNumber(s[18], 10),
    y: tipNumber(s[19], 10),
    transition: tipNumber(s[20], 0),
    duration: tipNumber(s[21], 0),
    opacity: tipNumber(s[22], 0),
    shadowType: tipLower(s[23]),
    shadowColor: s[24],
    width: tipIE4 ? tipNumber(s[14], 200) : tipWidthOf(layer) + 3 + tipAllowance
  };
  tipShown = 0;
  tipMoving = true;
}

// Hides the message unless it is kept; a sticky one stays where it is.
function htm() {
  if (!tipKnown) return;
  if (tipSticky == "keep") return;
  tipMoving = false;
  if (tipSticky != "sticky") tipHide();
}

function stickyhide() {
  tipMoving = false;
  tipHide();
}

function MoveTip(e) {
  if (!tipMoving || !tipPlace) return;
  var ev = e || window.event;
  if (!ev) return;
  var sx = tipScrollX(), sy = tipScrollY();
  var px, py;
  if (typeof ev.pageX == "number") {
    px = ev.pageX;
    py = ev.pageY;
  } else {
    px = ev.clientX + sx;
    py = ev.clientY + sy;
  }
  var layer = tipLayer();
  if (!layer) return;
  var p = tipPlace, x, y;
  if (p.kind == "left") {
    x = px - p.width - p.x;
    y = py + p.y;
  } else if (p.kind == "center") {
    x = px - p.width / 2;
    y = py + p.y;
  } else if (p.kind == "float") {
    x = p.x + sx;
    y = p.y + sy;
  } else if (p.kind == "fixed") {
    x = p.x;
    y = p.y;
  } else {
    x = px + p.x;
    y = py + p.y;
  }
  var right = tipWindowWidth() + sx;
  if (x + p.width > right) x = right - p.width;
  var bottom = tipWindowHeight() + sy;
  var height = tipHeightOf(layer) + 3;
  if (height + y + tipAllowance > bottom) {
    if (p.kind == "float" || p.kind == "fixed") y = bottom - height - tipAllowance;
    else y = py - height;
  }
  if (x < 0) x = 0;
  tipMoveTo(layer, Math.round(x), Math.round(y));
  ViewTip();
}

// The first placement after stm makes the message visible, with the
// transition, opacity and shadow where the browser has filters.
function ViewTip() {
  if (tipShown) return;
  tipShown = 1;
  var layer = tipLayer();
  if (!layer) return;
  var p = tipPlace;
  var effects = tipFilters && typeof FiltersEnabled != "undefined" && FiltersEnabled && layer.filters &&
                layer.filters.length >= 31;
  if (effects) {
    var f = layer.filters;
    f[28].enabled = false;
    f[29].enabled = false;
    f[30].enabled = false;
    for (var i = 0; i < 28; i++) {
      if (f[i].status == 2) f[i].stop();
    }
    var n = p.transition;
    if (n == 51) n = Math.floor(Math.random() * 50);
    var trans = null;
    if (p.duration > 0) {
      if (n >= 0 && n <= 23) {
        trans = f[0];
        trans.transition = n;
      } else if (n >= 24 && n <= 50) {
        trans = f[n - 23];
      }
      if (trans) {
        trans.duration = p.duration;
        trans.enabled = true;
      }
    }
    if (p.opacity > 0 && p.opacity < 100) {
      f[28].opacity = p.opacity;
      f[28].enabled = true;
    }
    if (p.shadowColor) {
      if (p.shadowType == "simple") {
        f[29].color = p.shadowColor;
        f[29].enabled = true;
      } else if (p.shadowType == "complex") {
        f[30].color = p.shadowColor;
        f[30].enabled = true;
      }
    }
    if (trans) {
      layer.style.visibility = "hidden";
      trans.apply();
      layer.style.visibility = "visible";
      trans.play();
    } else {
      layer.style.visibility = "visible";
    }
  } else {
    tipStyleOf(layer).visibility = tipNS4 ? "show" : "visible";
  }
  if (tipSticky == "sticky") tipMoving = false;
}

// Gives TipLayer its transitions and effects, all switched off until a
// message asks for them. Only browsers with filters have any.
function applyCssFilter() {
  if (!tipFilters || typeof FiltersEnabled == "undefined" || !FiltersEnabled) return;
  var layer = tipLayer();
  if (!layer) return;
  var dx = "progid:DXImageTransform.Microsoft.";
  var off = "enabled=false";
  var list = ["revealTrans(" + off + ")",
              dx + "Fade(Overlap=1.00," + off + ")",
              dx + "Inset(" + off + ")"];
  var iris = ["PLUS,motion=in", "PLUS,motion=out", "DIAMOND,motion=in", "DIAMOND,motion=out",
              "CROSS,motion=in", "CROSS,motion=out", "STAR,motion=in", "STAR,motion=out"];
  var i;
  for (i = 0; i < iris.length; i++) list.push(dx + "Iris(irisstyle=" + iris[i] + "," + off + ")");
  var radial = ["CLOCK", "WEDGE", "RADIAL"];
  for (i = 0; i < radial.length; i++) list.push(dx + "RadialWipe(wipestyle=" + radial[i] + "," + off + ")");
  list.push(dx + "Pixelate(MaxSquare=35," + off + ")");
  var slide = ["HIDE", "PUSH", "SWAP"];
  for (i = 0; i < slide.length; i++) list.push(dx + "Slide(slidestyle=" + slide[i] + ",Bands=25," + off + ")");
  list.push(dx + "Spiral(GridSizeX=16,GridSizeY=16," + off + ")");
  var stretch = ["HIDE", "PUSH", "SPIN"];
  for (i = 0; i < stretch.length; i++) list.push(dx + "Stretch(stretchstyle=" + stretch[i] + "," + off + ")");
  list.push(dx + "Wheel(spokes=16," + off + ")");
  var wipes = ["0,motion=forward", "0,motion=reverse", "1,motion=forward", "1,motion=reverse"];
  for (i = 0; i < wipes.length; i++) list.push(dx + "GradientWipe(GradientSize=1.00,wipestyle=" + wipes[i] + "," + off + ")");
  list.push(dx + "Zigzag(GridSizeX=8,GridSizeY=8," + off + ")");
  list.push(dx + "Alpha(" + off + ")");
  list.push(dx + "dropShadow(OffX=3,OffY=3,Positive=true," + off + ")");
  list.push(dx + "Shadow(Strength=3,Direction=135," + off + ")");
  layer.style.filter = list.join(" ");
}

// Netscape 4 lays a page out again only by reloading it; elsewhere a
// resize closes a sticky message.
function ReloadTip() {
  if (tipNS4 && (window.innerWidth != tipWinWidth || window.innerHeight != tipWinHeight)) {
    location.reload();
    return;
  }
  if (tipSticky == "sticky") stickyhide();
}

if (tipKnown) {
  if (window.addEventListener) {
    window.addEventListener("resize", ReloadTip, false);
    document.addEventListener("mousemove", MoveTip, false);
  } else {
    window.onresize = ReloadTip;
    if (tipNS4 && document.captureEvents) document.captureEvents(Event.MOUSEMOVE);
    document.onmousemove = MoveTip;
  }
}

#!/usr/bin/env node
// The edit form's own digest of a text, taken by the form's script as a
// browser runs it:
//
//   digest_in_node.js PAGE EXPRESSION...
//
// Reads the served edit form PAGE (its HTML) and the scripts it loads that
// stand beside it in PAGE's folder (saved there as the site serves them),
// runs their function definitions in a context of their own, and prints,
// one a line, keloDigest of the text each JavaScript EXPRESSION makes.
// Exit 1 when the page loads no keloDigest.

'use strict';

const fs = require('fs');
const path = require('path');
const vm = require('vm');

const html = fs.readFileSync(process.argv[2], 'latin1');
const context = vm.createContext({});
const scripts = [];
for (const m of html.matchAll(/<script([^>]*)>([\s\S]*?)<\/script>/gi)) {
  const src = /\ssrc="([^"]*)"/i.exec(m[1]);
  const file = src ? path.join(path.dirname(process.argv[2]), src[1]) : '';
  if (!src) scripts.push(m[2].replace(/^\s*<!--/, '').replace(/\/\/-->\s*$/, ''));
  else if (fs.existsSync(file)) scripts.push(fs.readFileSync(file, 'latin1'));
}
for (const code of scripts) {
  if (!code.includes('function keloDigest')) continue;
  // Only the definitions: the page's other statements want a document.
  for (const f of code.matchAll(/^function (keloDigest|keloMd5)\([\s\S]*?\n\}\s*$/gm)) vm.runInContext(f[0], context);
}
if (typeof context.keloDigest !== 'function') {
  console.log('the page has no keloDigest');
  process.exit(1);
}
for (const expression of process.argv.slice(3)) console.log(context.keloDigest(vm.runInContext(expression, context)));

#!/usr/bin/env node
// The edit form's own digest of a text, taken by the form's script as a
// browser runs it:
//
//   digest_in_node.js PAGE EXPRESSION...
//
// Reads the served edit form PAGE (its HTML), runs its inline scripts'
// function definitions in a context of their own, and prints, one a line,
// keloDigest of the text each JavaScript EXPRESSION makes. Exit 1 when the
// page has no keloDigest.

'use strict';

const fs = require('fs');
const vm = require('vm');

const html = fs.readFileSync(process.argv[2], 'latin1');
const context = vm.createContext({});
for (const m of html.matchAll(/<script[^>]*>([\s\S]*?)<\/script>/gi)) {
  const code = m[1].replace(/^\s*<!--/, '').replace(/\/\/-->\s*$/, '');
  if (!code.includes('function keloDigest')) continue;
  // Only the definitions: the page's other statements want a document.
  for (const f of code.matchAll(/^function (keloDigest|keloMd5)\([\s\S]*?\n\}\s*$/gm)) vm.runInContext(f[0], context);
}
if (typeof context.keloDigest !== 'function') {
  console.log('the page has no keloDigest');
  process.exit(1);
}
for (const expression of process.argv.slice(3)) console.log(context.keloDigest(vm.runInContext(expression, context)));

// The module in WebAssembly under Node.js: the typical use of examples/
// prints the sample's lines byte for byte as the native program does, and
// the page's entry points give the module's lines and the check's findings
// as graphe and show_graph --verifier print them.
//
// Run by CTest with ATELIER (the page's module), TYPICAL_USE, EXAMPLES,
// SHOW_GRAPH_DATA and MODULE_DATA (the native programs' expected outputs)
// in the environment.
"use strict";

const { test, before } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");

const env = process.env;
const sample = path.join(env.EXAMPLES, "exemple.txt");
const typicalOut = fs.readFileSync(path.join(env.MODULE_DATA, "typical_use.out"), "utf8");
let atelier;

before(async function () {
  atelier = await require(env.ATELIER)();
});

test("the typical use in WebAssembly prints the sample's lines as the native program does", function () {
  const out = execFileSync(process.execPath, [env.TYPICAL_USE, sample], { encoding: "utf8" });
  assert.equal(out, typicalOut);
});

test("the page's module prints lecture's echo, the matrices and djikstra's lines of the sample", function () {
  // The typical use's lines but its last, the path it adds.
  const moduleLines = typicalOut.slice(0, typicalOut.lastIndexOf("vers "));
  assert.equal(atelier.moduleLines(fs.readFileSync(sample, "utf8"), 0), moduleLines);
});

test("the page's check words a file's findings as show_graph --verifier does", function () {
  const text = fs.readFileSync(path.join(env.EXAMPLES, "fautes.txt"), "utf8");
  const expected = fs.readFileSync(path.join(env.SHOW_GRAPH_DATA, "fautes_check.out"), "utf8");
  assert.equal(atelier.findings(text, "fautes.txt", "", ""), expected);
});

// graphe.html driven in Debian's Chromium without a window, through the
// puppeteer-core of show_graph's browser tests, in one launch: a file
// dropped and its findings shown and placed; the page's costs, passes and
// findings against show_graph's own on random files, through the page's
// entry points; the page's size; and, printed, not asserted, the time it
// takes to open and draw, and to draw again a graph of 30 vertices after a
// change of value.
//
// Run by CTest with PAGE (graphe.html), SHOW_GRAPH (the native program),
// CHROMIUM, PUPPETEER (the folder of node_modules that holds
// puppeteer-core), EXAMPLES, SHOW_GRAPH_DATA and WORK (a folder of its own)
// in the environment.
"use strict";

const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFile } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const env = process.env;
const puppeteer = require(path.join(env.PUPPETEER, "puppeteer-core"));
const work = env.WORK;
let browser;
let page;

// The flags of a Chromium run for tests: nothing fetched or updated in the
// background; no sandbox only as root, which Chromium's sandbox refuses.
const flags = [
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
].concat(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : []);

// Resolves once the page in the frame has loaded after `act`.
async function frameLoadedAfter(act) {
  await page.evaluate(function () {
    window.frameLoaded = new Promise(function (resolve) {
      document.getElementById("page").addEventListener("load", resolve, { once: true });
    });
  });
  await act();
  await page.evaluate(function () {
    return window.frameLoaded;
  });
}

before(async function () {
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  browser = await puppeteer.launch({ executablePath: env.CHROMIUM, headless: true, args: flags });
  page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 900 });
  const started = Date.now();
  await frameLoadedAfter(async function () {
    await page.goto("file://" + env.PAGE);
  });
  console.log("graphe.html opened and drawn in " + (Date.now() - started) + " ms");
});

after(async function () {
  if (browser) await browser.close();
});

test("the page holds everything it needs within 3 MB", function () {
  const size = fs.statSync(env.PAGE).size;
  console.log("graphe.html: " + size + " bytes");
  assert.ok(size <= 3 * 1024 * 1024, size + " bytes");
  // Nothing fetched: no element that loads another file.
  const text = fs.readFileSync(env.PAGE, "utf8");
  assert.doesNotMatch(text, /<(script|link|img|iframe)\b[^>]{0,300}?\s(src|href)=/i);
});

test("a file dropped on the page shows its findings as --verifier words them, each at its place", async function () {
  const text = fs.readFileSync(path.join(env.EXAMPLES, "fautes.txt"), "utf8");
  await frameLoadedAfter(async function () {
    await page.evaluate(function (content) {
      const files = new DataTransfer();
      files.items.add(new File([content], "fautes.txt", { type: "text/plain" }));
      document.dispatchEvent(new DragEvent("drop", { dataTransfer: files, bubbles: true, cancelable: true }));
    }, text);
  });
  const shown = await page.$$eval("#constats li", function (items) {
    return items.map(function (li) {
      return li.textContent;
    });
  });
  const expected = fs.readFileSync(path.join(env.SHOW_GRAPH_DATA, "fautes_check.out"), "utf8");
  assert.equal(shown.join("\n") + "\n", expected);
  assert.equal(await page.$eval("#texte", (t) => t.value), text);
  assert.equal(await page.$eval("#nom-fichier", (o) => o.textContent), "fautes.txt");
  // The finding "fautes.txt:6:3: erreur: « 1O » ..." puts the cursor on the
  // 1 of 1O, line 6, column 3.
  await page.click("#constats li[data-ligne='6'][data-colonne='3']");
  const cursor = await page.$eval("#texte", (t) => t.selectionStart);
  const line6 = text.split("\n").slice(0, 5).join("\n").length + 1;
  assert.equal(text.slice(cursor, cursor + 2), "1O");
  assert.equal(cursor, line6 + 2);
  // The page of the run beside, with the findings in its own words.
  const framed = await page.$eval("#page", (f) => f.contentDocument.querySelector("h1").textContent);
  assert.equal(framed, "fautes.txt");
});

test("a graph drawn by clicks is written as its description and names files", async function () {
  await frameLoadedAfter(async function () {
    await page.$eval("#texte", function (box) {
      box.value = "";
      box.dispatchEvent(new Event("input", { bubbles: true }));
    });
  });
  // A click at x, y of the board's 480 by 300 units, wherever the page has
  // scrolled it.
  const clickAt = async function (t) {
    await page.$eval("#planche", (b) => b.scrollIntoView({ block: "nearest" }));
    const box = await (await page.$("#planche")).boundingBox();
    await page.mouse.click(box.x + (t[0] * box.width) / 480, box.y + (t[1] * box.height) / 300);
  };
  const towns = [
    [80, 80],
    [400, 80],
    [240, 240],
  ];
  await page.click("[data-mode='ville']");
  for (const t of towns) await clickAt(t);
  await page.click("[data-mode='route']");
  await page.$eval("#valeur-route", (b) => (b.value = "4"));
  await clickAt(towns[0]);
  await clickAt(towns[1]);
  await page.$eval("#valeur-route", (b) => (b.value = "7"));
  await page.click("#deux-sens");
  await clickAt(towns[1]);
  await clickAt(towns[2]);
  await page.click("[data-mode='renommer']");
  await page.type("#nom-ville", "Lyon");
  await clickAt(towns[0]);
  await frameLoadedAfter(async function () {
    await page.click("[data-mode='valeur']");
    await page.$eval("#valeur-route", (b) => (b.value = "5"));
    await page.click("#planche .route[data-arcs='2'] .prise");
  });
  assert.equal(await page.$eval("#texte", (t) => t.value), "atelier 3\nnb_arc 3\ngraphe\n0 4 1\n1 4 0\n1 5 2\nFIN\n");
  assert.equal(await page.$eval("#noms", (t) => t.value), "0\tLyon\n");
  // The page beside follows: its drawing names the town, its data has the road's new value.
  const data = await page.$eval("#page", (f) => JSON.parse(f.contentDocument.getElementById("donnees-etapes").textContent));
  assert.equal(data.sommets.noms.length, 3);
  assert.match(data.sommets.noms[0], /Lyon/);
  assert.deepEqual(data.arcs.valeurs, [4, 4, 5]);
  // A town deleted takes its roads with it, and the others are numbered again.
  await page.click("[data-mode='supprimer']");
  await frameLoadedAfter(() => clickAt(towns[0]));
  assert.equal(await page.$eval("#texte", (t) => t.value), "atelier 2\nnb_arc 1\ngraphe\n0 5 1\nFIN\n");
  assert.equal(await page.$eval("#noms", (t) => t.value), "");
});

test("a seed in the address gives the same classroom graph each time the page opens", async function () {
  const opened = async function () {
    await page.goto("about:blank");
    await frameLoadedAfter(async function () {
      await page.goto("file://" + env.PAGE + "#graine=42&d=0");
    });
    return {
      text: await page.$eval("#texte", (t) => t.value),
      names: await page.$eval("#noms", (t) => t.value),
      address: await page.evaluate(() => window.location.hash),
    };
  };
  const first = await opened();
  const second = await opened();
  assert.deepEqual(second, first);
  assert.match(first.text, /^graine_42 ([5-9]|10)\n/);
  assert.match(first.names, /^0\tA\n1\tB\n/);
  assert.equal(first.address, "#graine=42&d=0");
  // Another seed, another graph; "Nouveau graphe" draws a seed of its own.
  await frameLoadedAfter(() => page.click("#nouveau"));
  assert.match(await page.evaluate(() => window.location.hash), /^#graine=\d+&d=0$/);
  assert.notEqual(await page.$eval("#texte", (t) => t.value), first.text);
});

// A generator of small description files, seeded: well-formed ones and
// ones with the mistakes the check names (a count that does not match, an
// arc end outside, a word for a number, no FIN, words after it), values
// negative now and then, CR LF line ends now and then.
function randomFiles(count, seed) {
  let s = seed >>> 0;
  const next = function (n) {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return Math.floor((s / 4294967296) * n);
  };
  const files = [];
  for (let k = 0; k < count; ++k) {
    const n = 1 + next(8);
    const m = next(14);
    const lines = [];
    for (let j = 0; j < m; ++j) {
      const value = next(6) === 0 ? -next(4) : next(21);
      const end = next(20) === 0 ? n + next(2) : next(n);
      lines.push(next(n) + " " + (next(30) === 0 ? value + "O" : String(value)) + " " + end);
    }
    const declared = next(10) === 0 ? m + 1 : m;
    let text = "g" + k + " " + n + "\nnb_arc " + declared + "\ngraphe\n" + lines.join("\n") + "\n";
    if (next(12) !== 0) text += "FIN\n";
    if (next(15) === 0) text += "après la fin\n";
    if (next(8) === 0) text = text.replace(/\n/g, "\r\n");
    const start = next(10) === 0 ? n : next(n);
    files.push({ name: "g" + k + ".txt", text: text, start: start, exercise: next(4) === 0 });
  }
  return files;
}

// show_graph run with `args` in the work folder: its standard output and
// error and its exit status.
function showGraph(args) {
  return new Promise(function (resolve) {
    execFile(env.SHOW_GRAPH, args, { cwd: work, encoding: "utf8" }, function (error, out, err) {
      resolve({ out: out, err: err, status: error ? error.code : 0 });
    });
  });
}

// The results of `runs` (functions that each start a run and return its
// promise), a few at a time: one a core, at most 4.
async function pooled(runs) {
  const results = new Array(runs.length);
  let next = 0;
  const worker = async function () {
    while (next < runs.length) {
      const i = next++;
      results[i] = await runs[i]();
    }
  };
  await Promise.all(Array.from({ length: Math.min(4, os.cpus().length) }, worker));
  return results;
}

// The page's data in a page of show_graph --html, as its script reads it.
function dataOf(html) {
  const found = /<script type="application\/json" id="donnees-etapes">([\s\S]*?)<\/script>/.exec(html);
  return found === null ? null : JSON.parse(found[1]);
}

test("the page's costs, passes and findings are show_graph's on 200 random files", async function () {
  const files = randomFiles(200, 33);
  const answers = await page.evaluate(function (all) {
    const m = window.atelier.module;
    return all.map(function (f) {
      const made = m.page(f.text, f.name, "", "", f.start, "", f.exercise);
      return { findings: m.findings(f.text, f.name, "", ""), html: made.html, refusal: made.refusal, lines: m.moduleLines(f.text, f.start) };
    });
  }, files);
  // Each file checked, its page written and, for one in four, its module
  // lines printed by show_graph, the runs side by side.
  const runs = await pooled(
    files.map(function (f, i) {
      return async function () {
        fs.writeFileSync(path.join(work, f.name), f.text);
        const page = "g" + i + ".html";
        return {
          checked: await showGraph(["--verifier", f.name]),
          page: page,
          run: await showGraph(["--html", page].concat(f.exercise ? ["--exercice"] : [], [f.name, String(f.start)])),
          lines: i % 4 === 0 ? await showGraph([f.name, String(f.start)]) : null,
        };
      };
    })
  );
  let pages = 0;
  files.forEach(function (f, i) {
    const where = f.name + " from " + f.start + (f.exercise ? ", exercise" : "") + ":\n" + f.text;
    const r = runs[i];
    assert.equal(answers[i].findings, r.checked.out, where);
    if (r.run.status === 2) {
      assert.equal("show_graph : " + answers[i].refusal + "\n", r.run.err, where);
      assert.equal(answers[i].html, "", where);
      return;
    }
    assert.equal(answers[i].refusal, "", where);
    if (r.lines !== null) assert.equal(answers[i].lines, r.lines.out, where);
    assert.deepEqual(dataOf(answers[i].html), dataOf(fs.readFileSync(path.join(work, r.page), "utf8")), where);
    pages += 1;
  });
  assert.ok(pages >= 150, pages + " pages compared");
});

test("a change of value on a graph of 30 vertices is drawn again, its time printed", async function () {
  const arcs = [];
  for (let v = 0; v < 30; ++v) {
    arcs.push(v + " " + (1 + ((v * 7) % 13)) + " " + ((v + 1) % 30));
    arcs.push(v + " " + (2 + ((v * 5) % 11)) + " " + ((v + 7) % 30));
  }
  const graph = (value) =>
    "trente 30\nnb_arc " + arcs.length + "\ngraphe\n" + arcs.join("\n").replace(/^0 \d+ 1$/m, "0 " + value + " 1") + "\nFIN\n";
  const setText = async function (text) {
    await page.$eval(
      "#texte",
      function (box, t) {
        box.value = t;
        box.dispatchEvent(new Event("input", { bubbles: true }));
      },
      text
    );
  };
  await frameLoadedAfter(() => setText(graph(1)));
  const started = Date.now();
  await frameLoadedAfter(() => setText(graph(9)));
  console.log("30 vertices drawn again after a change of value in " + (Date.now() - started) + " ms (120 ms of it waiting for the typing to pause)");
  const cost = await page.$eval("#page", (f) => f.contentDocument.querySelector("#s1 text:last-of-type").textContent);
  assert.equal(cost, "–");
  const data = await page.$eval("#page", (f) => JSON.parse(f.contentDocument.getElementById("donnees-etapes").textContent));
  assert.equal(data.arcs.valeurs[0], 9);
});

// The page that show_graph --html writes, driven in Debian's Chromium
// without a window through puppeteer-core, as a teacher and a student use
// it: the demonstration that opens at pass 0 and shows nothing later, its
// keys and its address; the exercise from its first pass to its score, its
// wrong answers and the sentence that says why; the printed sheet, its
// pages and its text through pdftotext; the screen of a room and a phone.
//
// Run by CTest with SHOW_GRAPH (the program), CHROMIUM, PDFTOTEXT, PDFINFO,
// EXAMPLES (examples/), DATA (show_graph's test files) and WORK (a folder
// of its own) in the environment.
"use strict";

const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync, spawnSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
let puppeteer;
try {
  puppeteer = require("puppeteer-core");
} catch (e) {
  throw new Error("puppeteer-core is not installed here: tools/install-dependencies tests runs npm ci in " + __dirname);
}

const env = process.env;
const work = env.WORK;
let browser;

// The flags of a Chromium run for tests: nothing fetched or updated in the
// background; no sandbox only as root, which Chromium's sandbox refuses.
const flags = [
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
].concat(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : []);

before(async function () {
  fs.mkdirSync(work, { recursive: true });
  browser = await puppeteer.launch({ executablePath: env.CHROMIUM, headless: true, args: flags });
});

after(async function () {
  if (browser) await browser.close();
});

// Writes with show_graph the page of the graph file `file` in `folder`,
// with the options `options`, as `name` in the work folder.
function writePage(folder, file, name, options) {
  const page = path.join(work, name);
  execFileSync(env.SHOW_GRAPH, (options || []).concat(["--html", page, file]), { cwd: folder, stdio: "ignore" });
  return page;
}

async function open(file, fragment, size) {
  const page = await browser.newPage();
  await page.setViewport(size || { width: 1280, height: 900 });
  await page.goto("file://" + file + (fragment || ""));
  return page;
}

const text = (page) => page.evaluate(() => document.body.innerText);
const hash = (page) => page.evaluate(() => window.location.hash);
const verdict = (page) => page.$eval(".verdict", (e) => e.textContent);

// The data-etat of every edge of the drawing, by its id.
function edgeStates(page) {
  return page.evaluate(() => {
    const states = {};
    document.querySelectorAll(".dessin g.edge[data-arcs]").forEach((g) => {
      states[g.id] = g.getAttribute("data-etat");
    });
    return states;
  });
}

// The sample: arcs 0: 0→1 (4), 1: 0→2 (1), 2: 2→1 (2), 3: 1→3 (5), 4: 2→3 (8),
// 5: 3→4 (3), 6: 4→0 (1); its costs from 0 are 0, 3, 1, 8, 11.
test("the demonstration opens at pass 0 and shows nothing that a later pass finds", async function () {
  const file = writePage(env.EXAMPLES, "exemple.txt", "demonstration.html");
  // Without its script the page's visible text is that of pass 0.
  const bare = await browser.newPage();
  await bare.setJavaScriptEnabled(false);
  await bare.goto("file://" + file);
  const still = await text(bare);
  assert.match(still, /Étape 0 : le départ 0 est fixé, de coût 0\./);
  for (const later of ["11", "4 (0)", "→", "développe"]) assert.ok(!still.includes(later), later);
  await bare.close();

  const page = await open(file);
  assert.equal(await hash(page), "#etape=0");
  assert.deepEqual(Object.values(await edgeStates(page)).filter((s) => s !== null), []);
  const start = await text(page);
  for (const later of ["11", "4 (0)", "→"]) assert.ok(!start.includes(later), later);

  // The keys step through the passes, and the address follows.
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  assert.equal(await hash(page), "#etape=2");
  const two = await edgeStates(page);
  assert.equal(two.a1, "arbre");
  assert.equal(two.a2, "baisse");
  assert.equal(two.a4, "baisse");
  assert.equal(two.a0, null);
  assert.equal(two.a5, null);
  const rows = await page.$$eval(".tableau-etapes tbody tr", (trs) => trs.map((r) => r.offsetParent !== null));
  assert.deepEqual(rows, [true, true, true, false, false, false]);
  assert.ok(!(await text(page)).includes("11"));
  await page.keyboard.press("End");
  assert.equal(await hash(page), "#etape=5");
  assert.match(await text(page), /0 → 2 → 1 → 3 → 4/);
  await page.click("#s4");
  assert.match(await page.$eval(".chemin-choisi", (e) => e.textContent), /0 → 2 → 1 → 3 → 4, coût 11/);
  await page.keyboard.press("Home");
  assert.match(await hash(page), /^#etape=0/);
  assert.ok(!(await text(page)).includes("11"));
  await page.close();
});

test("an edge drawn for a road both ways answers to both of its arcs", async function () {
  const file = writePage(env.DATA, "aller_retour.txt", "aller_retour.html");
  const page = await open(file, "#etape=2");
  assert.equal(await page.$eval("#a1", (g) => g.getAttribute("data-arcs")), "1 2");
  assert.equal((await edgeStates(page)).a1, "baisse");
  await page.keyboard.press("ArrowRight");
  assert.equal((await edgeStates(page)).a1, null);
  assert.equal((await edgeStates(page)).a4, "baisse");
  await page.close();
});

// Types `costs`, {vertex: cost}, in the boxes of the pass asked, and checks.
async function typeFalls(page, costs) {
  await page.$$eval(".saisies input", (inputs) => inputs.forEach((i) => (i.value = "")));
  for (const [v, cost] of Object.entries(costs)) await page.type('.saisies input[data-sommet="' + v + '"]', cost);
  await page.click('.question-baisses button[type="submit"]');
  return verdict(page);
}

test("the exercise asks every pass of the sample, says why a wrong answer is wrong, and gives a score", async function () {
  const file = writePage(env.EXAMPLES, "exemple.txt", "exercice.html", ["--exercice"]);
  const page = await open(file);
  const shown = await text(page);
  assert.match(shown, /à coût égal, celui de plus petit numéro/);
  for (const later of ["11", "4 (0)", "→"]) assert.ok(!shown.includes(later), later);
  assert.match(shown, /Étape 1 : on développe 0, de coût 0\./);

  // Pass 1: the falls right at once, then 1 clicked where 2 is cheaper.
  assert.equal(await typeFalls(page, { 1: "4", 2: "1" }), "Juste : le coût du sommet 1 baisse à 4 et celui du sommet 2 à 1.");
  await page.click("#s1");
  assert.equal(await verdict(page), "Le sommet 1 coûte 4, mais un sommet atteint qui n'est pas fixé coûte moins : on fixe le moins cher.");
  await page.click("#s2");
  assert.equal(await hash(page), "#etape=1");
  // Pass 2: a cost that falls, to the wrong value; then a missing one.
  assert.match(await typeFalls(page, { 1: "3", 3: "10" }), /^Le coût du sommet 3 baisse bien, mais pas à 10 : il devient le coût du sommet 2 plus la valeur de l'arc du sommet 2 au sommet 3\.$/);
  assert.equal(await typeFalls(page, { 1: "3" }), "Un coût qui baisse manque : regardez chaque arc qui part du sommet 2.");
  assert.equal(await typeFalls(page, { 1: "x" }), "« x » n'est pas un coût : tapez un nombre entier, ou laissez la case vide. Cela ne compte pas comme un essai.");
  await typeFalls(page, { 1: "3", 3: "9" });
  assert.ok(!(await text(page)).includes("11"));
  // The keys: a vertex chosen with Enter.
  await page.$eval("#s1", (g) => g.focus());
  await page.keyboard.press("Enter");
  assert.equal(await hash(page), "#etape=2");
  // Pass 3: asks for the answer of the falls, then the choice right.
  await page.click('[data-reponse="baisses"]');
  assert.equal(await verdict(page), "Réponse : en développant 1, le coût du sommet 3 baisse à 8.");
  await page.click("#s3");
  // Pass 4, and pass 5, where a cost that does not fall is typed.
  await typeFalls(page, { 4: "11" });
  await page.click("#s4");
  assert.equal(await hash(page), "#etape=4");
  assert.equal(
    await typeFalls(page, { 0: "12" }),
    "Le coût du sommet 0 ne baisse pas : le chemin par 4 coûte 11 + 1 = 12, pas moins que son coût 0."
  );
  await typeFalls(page, {});
  await page.click("#s0");
  assert.equal(await verdict(page), "Le sommet 0 est déjà fixé : on choisit parmi les sommets atteints qui ne le sont pas encore.");
  await page.click("[data-aucun]");
  assert.equal(await hash(page), "#etape=5");
  // Right at the first try: pass 1's falls, the choices of passes 2 and 3,
  // both answers of pass 4.
  assert.equal(await page.$eval(".score", (e) => e.textContent), "Fini ! Score : 5 bonnes réponses du premier coup sur 10.");
  assert.match(await text(page), /0 → 2 → 1 → 3 → 4/);
  await page.close();
});

test("the exercise states the rule of equal costs, and names the vertices that no path reaches", async function () {
  const file = writePage(env.DATA, "egalite.txt", "egalite.html", ["--exercice"]);
  const page = await open(file);
  await page.type('.saisies input[data-sommet="1"]', "2");
  await page.type('.saisies input[data-sommet="2"]', "2");
  await page.keyboard.press("Enter");
  assert.match(await verdict(page), /^Juste/);
  await page.click("#s2");
  assert.equal(
    await verdict(page),
    "Le sommet 2 coûte 2, autant que le sommet 1, de plus petit numéro : à coût égal, on fixe le plus petit numéro."
  );
  await page.click("#s3");
  assert.equal(await verdict(page), "Le sommet 3 n'a pas encore de coût (–) : aucun chemin connu n'y mène, on ne peut pas le fixer.");
  await page.click('[data-reponse="choix"]');
  assert.equal(await hash(page), "#etape=1");
  // Opened at a pass, the exercise goes on from there.
  await page.goto("file://" + file + "#etape=2");
  await page.reload();
  assert.equal(await typeFalls(page, { 1: "7" }), "Le coût du sommet 1 ne baisse pas : le chemin par 2 coûte 2 + 5 = 7, pas moins que son coût 2.");
  await typeFalls(page, {});
  await page.click("[data-aucun]");
  assert.match(await text(page), /Le sommet 3 n'est atteint par aucun chemin depuis 0\./);
  assert.equal(await page.$eval(".score", (e) => e.textContent), "Fini ! Score : 1 bonne réponse du premier coup sur 2.");
  await page.close();
});

test("on a map with names, the exercise names its vertices as the drawing does", async function () {
  const file = writePage(env.DATA, "egalite.txt", "egalite_noms.html", ["--exercice", "--noms", "egalite_noms.txt"]);
  const page = await open(file);
  assert.match(await text(page), /Étape 1 : on développe Arles \(0\), de coût 0\./);
  assert.deepEqual(await page.$$eval(".saisies label span", (spans) => spans.map((s) => s.textContent)), [
    "Arles (0)",
    "Bourges (1)",
    "Colmar & Sélestat (2)",
    "Dax (3)",
  ]);
  assert.equal(
    await page.$eval('.saisies input[data-sommet="2"]', (i) => i.getAttribute("aria-label")),
    "nouveau coût du sommet Colmar & Sélestat (2)"
  );
  assert.equal(await typeFalls(page, { 3: "2" }), "Le coût de Dax (3) ne baisse pas : aucun arc ne va d'Arles (0) à Dax (3).");
  assert.equal(await typeFalls(page, { 1: "2", 2: "2" }), "Juste : le coût de Bourges (1) baisse à 2 et celui de Colmar & Sélestat (2) à 2.");
  await page.click("#s2");
  assert.match(await verdict(page), /^Le sommet Colmar & Sélestat \(2\) coûte 2, autant que Bourges \(1\), de plus petit numéro/);
  await page.click('[data-reponse="choix"]');
  assert.equal(await verdict(page), "Réponse : on fixe Bourges (1), le sommet atteint non fixé le moins cher (le plus petit numéro à coût égal).");
  await page.goto("file://" + file + "#etape=2");
  await page.reload();
  assert.equal(
    await typeFalls(page, { 1: "7" }),
    "Le coût de Bourges (1) ne baisse pas : le chemin par Colmar & Sélestat (2) coûte 2 + 5 = 7, pas moins que son coût 2."
  );
  await typeFalls(page, {});
  await page.click("[data-aucun]");
  assert.match(await text(page), /Le sommet Dax \(3\) n'est atteint par aucun chemin depuis Arles \(0\)\./);
  // Clicked at the end, the vertex that no path reaches is said in the
  // words of the last pass, and a screen reader names it as the boxes do.
  await page.click("#s3");
  const chosen = await page.$eval(".chemin-choisi", (e) => e.textContent);
  assert.equal(chosen, "Le sommet Dax (3) n'est atteint par aucun chemin depuis Arles (0).");
  assert.ok((await page.$eval(".resume-etape", (e) => e.textContent)).endsWith(" " + chosen));
  assert.equal(await page.$eval("#s2", (g) => g.getAttribute("aria-label")), "sommet Colmar & Sélestat (2), développé dans cette étape, coût 2");
  assert.equal(await page.$eval("#s3", (g) => g.getAttribute("aria-label")), "sommet Dax (3), pas encore atteint, sans coût");
  await page.close();
});

test("with names, the page says of negative values what standard error says, word for word", async function () {
  const file = path.join(work, "negatif_noms.html");
  const run = spawnSync(env.SHOW_GRAPH, ["--noms", "negatif_noms.txt", "--html", file, "negatif.txt"], {
    cwd: env.DATA,
    encoding: "utf8",
  });
  assert.equal(run.status, 0, run.stderr);
  const words = /le meilleur : (sommet [^\n]*) \(show_graph/.exec(run.stderr);
  assert.ok(words, run.stderr);
  assert.equal(words[1], "sommet Trois (3) : 2 au lieu de 1");
  const page = await open(file);
  await page.keyboard.press("End");
  assert.deepEqual(await page.$$eval("section.negatif li", (items) => items.map((li) => li.textContent)), [words[1]]);
  // A name with markup is shown as it is written.
  assert.deepEqual(await page.$$eval(".tableau-couts th[scope=row]", (cells) => cells.map((th) => th.textContent)), [
    "Départ (0)",
    "Un & <deux> (1)",
    "2",
    "Trois (3)",
  ]);
  await page.close();
});

test("negative values: the last pass says which costs are not the best, and marks a settled vertex lowered", async function () {
  const file = writePage(env.DATA, "negatif.txt", "negatif.html");
  const page = await open(file);
  assert.match(await text(page), /valeur négative/);
  assert.ok(!(await text(page)).includes("au lieu de"));
  await page.keyboard.press("End");
  const end = await text(page);
  assert.match(end, /1 coût de la méthode de Dijkstra n'est pas le meilleur/);
  assert.match(end, /sommet 3 : 2 au lieu de 1/);
  assert.match(end, /fixé, puis son coût a baissé/);
  assert.equal(await page.$eval("#s1", (g) => g.getAttribute("data-etat")), "fixe-baisse");
  // Where the settled vertex falls, the page says that the method goes
  // wrong there; the path shown with Dijkstra's cost says what its arcs add
  // up to; no command line, and the page's own arrows.
  assert.match(end, /Le sommet 1 est déjà fixé : la méthode de Dijkstra ne le développe plus.*c'est là qu'elle se trompe/);
  assert.match(end, /2 \(ses arcs font 1\)/);
  for (const gone of ["show_graph", "->"]) assert.ok(!end.includes(gone), gone);
  await page.close();

  // A cycle of negative total: no best cost for the vertices it reaches.
  const cycle = await open(writePage(env.DATA, "boucle.txt", "boucle.html"), "#etape=3");
  const said = await text(cycle);
  assert.match(said, /Un cycle de valeur totale négative \(1 → 2 → 1, de valeur -4\)/);
  assert.deepEqual(
    await cycle.$$eval(".tableau-couts tbody tr td:first-of-type", (cells) => cells.map((c) => c.textContent)),
    ["0", "−∞ (aucun meilleur coût)", "−∞ (aucun meilleur coût)"]
  );
  for (const gone of ["show_graph", "->"]) assert.ok(!said.includes(gone), gone);
  await cycle.close();
});

// The pages of `pdf` and its text.
function pdf(file) {
  const info = execFileSync(env.PDFINFO, [file]).toString();
  return {
    pages: Number(/^Pages:\s+(\d+)/m.exec(info)[1]),
    a4: /^Page size:.*\(A4\)/m.test(info),
    text: execFileSync(env.PDFTOTEXT, ["-layout", file, "-"]).toString(),
  };
}

test("the sample's page prints on one A4 page, the drawing and the whole table without a button", async function () {
  const file = writePage(env.EXAMPLES, "exemple.txt", "imprimee.html");
  const out = path.join(work, "imprimee.pdf");
  execFileSync(
    env.CHROMIUM,
    flags.concat([
      "--headless",
      "--no-pdf-header-footer",
      "--user-data-dir=" + path.join(work, "profil-pdf"),
      "--print-to-pdf=" + out,
      "file://" + file + "#etape=5",
    ]),
    { stdio: "ignore" }
  );
  let printed = pdf(out);
  assert.equal(printed.pages, 1);
  assert.ok(printed.a4);
  assert.match(printed.text, /choisi/);
  assert.ok(!printed.text.includes("suivante"));

  // The exercise prints the graph and an empty table to fill in.
  const exercise = writePage(env.EXAMPLES, "exemple.txt", "feuille.html", ["--exercice"]);
  const page = await open(exercise);
  const sheet = path.join(work, "feuille.pdf");
  await page.pdf({ path: sheet, preferCSSPageSize: true });
  await page.close();
  printed = pdf(sheet);
  assert.equal(printed.pages, 1);
  for (const gone of ["Vérifier", "Voir la réponse", "Règle", "4 (0)", "11"]) assert.ok(!printed.text.includes(gone), gone);
  // Every row, numbered 0 to 5, the heading up to "choisi".
  assert.match(printed.text, /étape\s+développé\s+0\s+1\s+2\s+3\s+4\s+choisi/);
  for (let k = 1; k <= 5; ++k) assert.match(printed.text, new RegExp("^\\s*" + k + "\\s*$", "m"));
});

test("the page fills a projected screen, stacks on a phone, and keeps the drawing of a list in view", async function () {
  const file = writePage(env.EXAMPLES, "exemple.txt", "ecrans.html");
  let page = await open(file, "#etape=5", { width: 1920, height: 1080 });
  const wide = await page.evaluate(() => ({
    table: parseFloat(getComputedStyle(document.querySelector(".tableau-etapes td")).fontSize),
    used: document.querySelector("main").getBoundingClientRect().width,
  }));
  assert.ok(wide.table >= 20, String(wide.table));
  assert.ok(wide.used >= 1800, String(wide.used));
  await page.close();

  page = await open(file, "#etape=5", { width: 390, height: 844 });
  const phone = await page.evaluate(() => ({
    graph: document.querySelector("section.graphe").getBoundingClientRect().bottom,
    costs: document.querySelector("section.couts").getBoundingClientRect().top,
    width: document.documentElement.scrollWidth,
  }));
  assert.ok(phone.costs >= phone.graph, JSON.stringify(phone));
  assert.ok(phone.width <= 390, String(phone.width));
  await page.close();

  // 31 vertices, past a table: the passes as a list, the drawing sticky.
  const list = writePage(path.dirname(env.DATA), "data/chain31.txt", "liste.html");
  page = await open(list);
  assert.equal(await page.title(), "chain31.txt : meilleurs chemins");
  for (let k = 0; k < 25; ++k) await page.keyboard.press("ArrowRight");
  assert.equal(await hash(page), "#etape=25");
  const top = await page.$eval(".dessin", (e) => e.getBoundingClientRect().top);
  const current = await page.$eval('pre[data-etape="25"]', (e) => [e.getBoundingClientRect().top, e.getBoundingClientRect().bottom]);
  assert.ok(top >= 0 && top < 900, String(top));
  assert.ok(current[0] >= 0 && current[1] <= 901, String(current));
  await page.close();
});

// The lesson: 8 towns of Provence with places (lecon.txt, lecon_noms.txt),
// 14 roads from Marseille (0); Aix-en-Provence (1) at 30, then a tie at
// pass 2 between Salon-de-Provence (2) and Les Baux-de-Provence (4) at 50,
// two falls at pass 4 (Arles (3) to 65, Avignon (5) to 80), Le Pontet (6)
// at 85 and Orange (7) at 105.
const lessonOptions = ["--noms", "lecon_noms.txt"];
const lessonFalls = [
  null,
  { 1: "30", 2: "50", 3: "95" },
  { 4: "50", 5: "115" },
  { 3: "90" },
  { 3: "65", 5: "80" },
  {},
  { 6: "85", 7: "110" },
  { 7: "105" },
  {},
];
const lessonChoices = [null, 1, 2, 4, 3, 5, 6, 7, -1];

test("the lesson's exercise: one vertex expanded at each question, names with numbers, French written right, a fair score", async function () {
  const file = writePage(env.DATA, "lecon.txt", "lecon_exercice.html", ["--exercice"].concat(lessonOptions));
  // Without its script, nothing beyond pass 0 shows, and the source holds
  // no answer in clear.
  const source = fs.readFileSync(file, "utf8");
  for (const answer of ["Juste", "baisse à", "\"apres\""]) assert.ok(!source.includes(answer), answer);
  const bare = await browser.newPage();
  await bare.setJavaScriptEnabled(false);
  await bare.goto("file://" + file);
  const still = await text(bare);
  // (Costs that no arc has for its value, which the drawing shows.)
  for (const later of ["65", "80", "90", "105", "110", "115"]) assert.ok(!still.split(/\s+/).includes(later), later);
  await bare.close();

  const page = await open(file, "", { width: 1920, height: 1080 });
  // The drawing gives each town its name, its number and its cost.
  assert.deepEqual(await page.$$eval("#s1 text", (t) => t.map((e) => e.textContent)), ["Aix-en-Provence", "1", "–"]);
  assert.equal(await page.$eval("#s0", (g) => g.getAttribute("aria-label")), "sommet Marseille (0), développé dans cette étape, coût 0");
  assert.equal(await page.$eval("#s1", (g) => g.getAttribute("aria-label")), "sommet Aix-en-Provence (1), pas encore atteint, sans coût");
  const asked = async () =>
    page.evaluate(() => ({
      expanded: Array.from(document.querySelectorAll(".dessin g.node[data-etat=courant]")).map((g) => g.id),
      falls: document.querySelectorAll(".dessin g.edge[data-etat=baisse]").length,
      summary: document.querySelector(".resume-etape").textContent,
      number: document.getElementById("numero-etape").textContent,
    }));
  const names = ["Marseille", "Aix-en-Provence", "Salon-de-Provence", "Arles", "Les Baux-de-Provence", "Avignon", "Le Pontet", "Orange"];
  for (let k = 1; k <= 8; ++k) {
    const at = await asked();
    assert.deepEqual(at.expanded, ["s" + [null, 0, 1, 2, 4, 3, 5, 6, 7][k]], "pass " + k);
    assert.equal(at.falls, 0, "pass " + k);
    assert.equal(at.number, String(k));
    assert.ok(at.summary.startsWith("Étape " + k + " : on développe " + names[[null, 0, 1, 2, 4, 3, 5, 6, 7][k]]), at.summary);
    if (k === 1) {
      // A typing slip and an empty form are said and cost nothing; a sign is taken.
      assert.match(await typeFalls(page, { 1: "trente" }), /^« trente » n'est pas un coût.*ne compte pas comme un essai\.$/);
      assert.match(await typeFalls(page, {}), /^Aucun coût n'est tapé.*ne compte pas comme un essai\.$/);
      assert.equal(
        await typeFalls(page, { 1: "+30", 2: "50", 3: "095" }),
        "Juste : le coût d'Aix-en-Provence (1) baisse à 30, celui de Salon-de-Provence (2) à 50 et celui d'Arles (3) à 95."
      );
    } else if (k === 6) {
      assert.equal(await typeFalls(page, lessonFalls[k]), "Juste : le coût du Pontet (6) baisse à 85 et celui d'Orange (7) à 110.");
    } else if (k === 3) {
      assert.equal(
        await typeFalls(page, { 3: "90", 6: "1" }),
        "Le coût du Pontet (6) ne baisse pas : aucun arc ne va de Salon-de-Provence (2) au Pontet (6)."
      );
      await typeFalls(page, lessonFalls[k]);
    } else {
      assert.match(await typeFalls(page, lessonFalls[k]), /^Juste/, "pass " + k);
    }
    // After a right answer the focus goes to the next question.
    assert.equal(await page.evaluate(() => document.activeElement.closest(".question-choix") !== null), true, "pass " + k);
    if (k === 2) {
      // The tie: the sentence names the town to settle.
      await page.click("#s4");
      assert.equal(
        await verdict(page),
        "Le sommet Les Baux-de-Provence (4) coûte 50, autant que Salon-de-Provence (2), de plus petit numéro : à coût égal, on fixe le plus petit numéro."
      );
    }
    const choice = lessonChoices[k];
    if (choice < 0) await page.click("[data-aucun]");
    else await page.click("#s" + choice);
  }
  // 16 questions; the falls of pass 3 and the choice of pass 2 wrong first.
  assert.equal(await page.$eval(".score", (e) => e.textContent), "Fini ! Score : 14 bonnes réponses du premier coup sur 16.");
  assert.equal(await page.evaluate(() => document.activeElement.className), "score");
  // A path clicked at the end, Marseille → Aix → Les Baux → Avignon → Le
  // Pontet → Orange: its five arcs in the legend's colour.
  await page.click("#s7");
  const colours = await page.evaluate(() =>
    Array.from(document.querySelectorAll(".dessin g.edge.chemin path")).map((p) => getComputedStyle(p).stroke)
  );
  assert.ok(colours.length === 5 && colours.every((c) => c === "rgb(194, 24, 91)"), JSON.stringify(colours));
  await page.close();
});

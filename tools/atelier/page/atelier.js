// The workshop's page, graphe.html: a graph typed, opened or dropped, and
// the page of show_graph --html made of it, in the frame beside. Every
// finding, cost, pass and sentence comes from the module and show_graph's
// model compiled to WebAssembly (createAtelier(), the functions of
// entry/bindings.cpp); Graphviz in WebAssembly (Viz) draws the DOT that they
// write. This script moves texts between them and the page, and works
// nothing out: the page in the frame runs show_graph's own page script.
(function () {
  "use strict";

  const text = document.getElementById("texte");
  const names = document.getElementById("noms");
  const namesPanel = document.getElementById("volet-noms");
  const fileName = document.getElementById("nom-fichier");
  const namesName = document.getElementById("nom-noms");
  const findings = document.getElementById("constats");
  const startBox = document.getElementById("depart");
  const pickStart = document.getElementById("choisir-depart");
  const exercise = document.getElementById("exercice");
  const refusal = document.getElementById("refus");
  const frame = document.getElementById("page");
  const linkText = document.getElementById("lien-texte");
  const board = document.getElementById("planche");
  const roadsLayer = document.getElementById("routes");
  const townsLayer = document.getElementById("villes");
  const roadValue = document.getElementById("valeur-route");
  const bothWays = document.getElementById("deux-sens");
  const townName = document.getElementById("nom-ville");
  const svgNS = "http://www.w3.org/2000/svg";

  // What the page shows, all of it: the texts of both files, their names,
  // the start, the kind of page, and whether a click on the drawing picks
  // the start.
  const state = {
    text: "",
    names: "",
    file: "graphe.txt",
    namesFile: "graphe_noms.txt",
    start: 0,
    exercise: false,
    picking: false,
    // The drawing one edits: where each town lies in it, what a click does
    // there, and the first town of a road under way (-1 for none).
    places: [],
    mode: "ville",
    from: -1,
    // The seed of the classroom graph shown, while its texts are as drawn
    // (-1 for none): the address gives the seed rather than the texts.
    seed: -1,
    seeded: "",
  };

  let atelier = null;
  let viz = null;

  // UTF-8 text as base64url and back, for the address.
  function encoded(s) {
    const bytes = new TextEncoder().encode(s);
    let binary = "";
    bytes.forEach(function (b) {
      binary += String.fromCharCode(b);
    });
    return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  }
  function decoded(s) {
    const binary = atob(s.replace(/-/g, "+").replace(/_/g, "/"));
    return new TextDecoder().decode(Uint8Array.from(binary, function (c) {
      return c.charCodeAt(0);
    }));
  }

  // The graph of the address, #g=TEXT&n=NAMES&d=START, each text in
  // base64url; false where it holds none or one that does not decode.
  function readAddress() {
    const fields = new URLSearchParams(window.location.hash.slice(1));
    const seed = Number(fields.get("graine"));
    if (fields.has("graine") && Number.isInteger(seed) && seed >= 0 && seed <= 4294967295) {
      seedGraph(seed);
    } else if (!fields.has("g")) {
      return false;
    }
    if (fields.has("g")) {
      try {
        state.text = decoded(fields.get("g"));
        state.names = fields.has("n") ? decoded(fields.get("n")) : "";
      } catch (e) {
        return false;
      }
    }
    const start = Number(fields.get("d"));
    state.start = Number.isInteger(start) && start >= 0 ? start : 0;
    state.exercise = fields.get("exercice") === "1";
    return true;
  }

  // The classroom graph of `seed`, made by the module's generator.
  function seedGraph(seed) {
    const files = JSON.parse(atelier.classroom(seed));
    state.text = files.texte;
    state.names = files.noms;
    state.file = "graine_" + seed + ".txt";
    state.namesFile = "graine_" + seed + "_noms.txt";
    state.seed = seed;
    state.seeded = files.texte + files.noms;
    state.places = [];
  }

  function address() {
    if (state.seed >= 0 && state.seeded === state.text + state.names) {
      return "#graine=" + state.seed + "&d=" + state.start + (state.exercise ? "&exercice=1" : "");
    }
    return (
      "#g=" +
      encoded(state.text) +
      (state.names !== "" ? "&n=" + encoded(state.names) : "") +
      "&d=" +
      state.start +
      (state.exercise ? "&exercice=1" : "")
    );
  }

  // A finding's line as the check words it, "FILE:LINE:COLUMN: kind:
  // message", split at its place; null for a line without one (the counts).
  function placeOf(line) {
    const found = /^(.*?):(\d+):(\d+): (erreur|avertissement|note): /.exec(line);
    if (found === null) return null;
    return { file: found[1], line: Number(found[2]), column: Number(found[3]), kind: found[4] };
  }

  // The offset in `s` of line `line`, column `column` (1-based, the column
  // in bytes of UTF-8, as the check counts them; CR LF, LF and a lone CR end
  // a line).
  function offsetOf(s, line, column) {
    let at = 0;
    for (let l = 1; l < line && at < s.length; ++l) {
      const next = s.slice(at).search(/\r\n|\n|\r/);
      if (next < 0) return s.length;
      at += next + (s.startsWith("\r\n", at + next) ? 2 : 1);
    }
    let bytes = 1;
    while (at < s.length && bytes < column && !/[\r\n]/.test(s[at])) {
      const code = s.codePointAt(at);
      bytes += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
      at += code >= 0x10000 ? 2 : 1;
    }
    return at;
  }

  // The findings of both files, a line each, those with a place a button
  // that puts the cursor there.
  function renderFindings() {
    const lines = atelier.findings(state.text, state.file, state.names, state.namesFile).split("\n");
    if (lines[lines.length - 1] === "") lines.pop();
    findings.replaceChildren();
    lines.forEach(function (line) {
      const item = document.createElement("li");
      const place = placeOf(line);
      item.textContent = line;
      if (place !== null) {
        item.className = place.kind;
        item.setAttribute("data-ligne", String(place.line));
        item.setAttribute("data-colonne", String(place.column));
        item.tabIndex = 0;
        const box = place.file === state.namesFile && place.file !== state.file ? names : text;
        const go = function () {
          if (box === names) namesPanel.open = true;
          const at = offsetOf(box.value, place.line, place.column);
          box.focus();
          box.setSelectionRange(at, at);
        };
        item.addEventListener("click", go);
        item.addEventListener("keydown", function (event) {
          if (event.key === "Enter") go();
        });
      } else {
        item.className = "compte";
      }
      findings.appendChild(item);
    });
  }

  // The page of the run in the frame, or why there is none.
  function renderPage() {
    const dot = atelier.drawing(state.text, state.names, state.start);
    let svg = "";
    if (dot !== "" && viz !== null) {
      try {
        svg = viz.renderString(dot, { format: "svg" });
      } catch (e) {
        svg = "";
      }
    }
    const page = atelier.page(state.text, state.file, state.names, state.namesFile, state.start, svg, state.exercise);
    refusal.hidden = page.refusal === "";
    refusal.textContent = page.refusal;
    frame.hidden = page.html === "";
    // The page's script keeps the pass shown in its address: in the frame,
    // about:srcdoc's, which a base of its own makes its links resolve to.
    if (page.html !== "") frame.srcdoc = page.html.replace("<head>", '<head>\n<base href="about:srcdoc">');
  }

  // The graph of the texts as the module reads them: its vertex count, its
  // names and its arcs, which the drawing shows.
  function graphOf() {
    return JSON.parse(atelier.graph(state.text, state.names));
  }

  // Writes the graph `g` back as the texts of both files, then shows them.
  function edited(g) {
    const files = JSON.parse(atelier.description(JSON.stringify(g)));
    state.text = files.texte;
    state.names = files.noms;
    state.from = -1;
    render();
  }

  // A place for each town that has none: round the middle of the board.
  function placeTowns(n) {
    for (let v = state.places.length; v < n; ++v) {
      const angle = (2 * Math.PI * v) / Math.max(n, 6) - Math.PI / 2;
      state.places.push({ x: 240 + 190 * Math.cos(angle), y: 150 + 115 * Math.sin(angle) });
    }
  }

  function element(name, attributes, parent) {
    const e = document.createElementNS(svgNS, name);
    Object.keys(attributes).forEach(function (a) {
      e.setAttribute(a, String(attributes[a]));
    });
    parent.appendChild(e);
    return e;
  }

  // The towns and roads of `g` on the board: a road given both ways with one
  // value is one line with a head at each end; two values, two lines apart.
  function renderBoard(g) {
    const n = g.sommets;
    placeTowns(n);
    roadsLayer.replaceChildren();
    townsLayer.replaceChildren();
    const drawn = new Set();
    const radius = 15;
    for (let k = 0; k < g.initiaux.length; ++k) {
      const a = g.initiaux[k];
      const b = g.terminaux[k];
      if (drawn.has(k) || a < 0 || b < 0 || a >= n || b >= n) continue;
      drawn.add(k);
      let back = -1;
      for (let j = 0; j < g.initiaux.length; ++j) {
        if (!drawn.has(j) && g.initiaux[j] === b && g.terminaux[j] === a && g.valeurs[j] === g.valeurs[k] && a !== b) {
          back = j;
          break;
        }
      }
      if (back >= 0) drawn.add(back);
      const road = element("g", { class: "route", "data-arcs": back >= 0 ? k + " " + back : String(k) }, roadsLayer);
      const p = state.places[a];
      const q = state.places[b];
      if (a === b) {
        element("circle", { cx: p.x, cy: p.y - radius - 8, r: 9, fill: "none", stroke: "currentColor" }, road);
        element("text", { x: p.x, y: p.y - radius - 24 }, road).textContent = String(g.valeurs[k]);
        continue;
      }
      const length = Math.hypot(q.x - p.x, q.y - p.y) || 1;
      const ux = (q.x - p.x) / length;
      const uy = (q.y - p.y) / length;
      // Two roads between the same towns, one each way, lie apart.
      const opposite = back < 0 && g.initiaux.some(function (x, j) {
        return x === b && g.terminaux[j] === a;
      });
      const shift = opposite ? 5 : 0;
      const line = {
        x1: p.x + ux * radius - uy * shift,
        y1: p.y + uy * radius + ux * shift,
        x2: q.x - ux * radius - uy * shift,
        y2: q.y - uy * radius + ux * shift,
      };
      element("line", Object.assign({ class: "prise" }, line), road);
      const shown = element("line", Object.assign({ "marker-end": "url(#pointe)" }, line), road);
      if (back >= 0) shown.setAttribute("marker-start", "url(#pointe)");
      element("text", { x: (line.x1 + line.x2) / 2 - uy * 9, y: (line.y1 + line.y2) / 2 + ux * 9 }, road).textContent = String(
        g.valeurs[k]
      );
    }
    for (let v = 0; v < n; ++v) {
      const town = element("g", { class: "ville" + (v === state.from ? " choisie" : ""), "data-sommet": v }, townsLayer);
      town.setAttribute("transform", "translate(" + state.places[v].x + " " + state.places[v].y + ")");
      element("circle", { r: radius }, town);
      element("text", {}, town).textContent = g.noms[v] !== "" ? g.noms[v] : String(v);
    }
    document.querySelectorAll("[data-mode]").forEach(function (b) {
      b.setAttribute("aria-pressed", String(b.getAttribute("data-mode") === state.mode));
    });
  }

  // The point of the board under a pointer event.
  function boardPoint(event) {
    const point = board.createSVGPoint();
    point.x = event.clientX;
    point.y = event.clientY;
    return point.matrixTransform(board.getScreenCTM().inverse());
  }

  // What a click or a drag on the board does, in each mode.
  function listenBoard() {
    let dragged = -1;
    board.addEventListener("pointerdown", function (event) {
      const town = event.target.closest(".ville");
      const road = event.target.closest(".route");
      const g = graphOf();
      if (town !== null) {
        const v = Number(town.getAttribute("data-sommet"));
        if (state.mode === "deplacer") {
          dragged = v;
          board.setPointerCapture(event.pointerId);
        } else if (state.mode === "route") {
          if (state.from < 0) {
            state.from = v;
            renderBoard(g);
          } else {
            const value = Math.trunc(Number(roadValue.value)) || 0;
            const from = state.from;
            g.initiaux.push(from);
            g.valeurs.push(value);
            g.terminaux.push(v);
            if (bothWays.checked && from !== v) {
              g.initiaux.push(v);
              g.valeurs.push(value);
              g.terminaux.push(from);
            }
            edited(g);
          }
        } else if (state.mode === "renommer") {
          while (g.noms.length < g.sommets) g.noms.push("");
          g.noms[v] = townName.value.trim();
          edited(g);
        } else if (state.mode === "supprimer") {
          const kept = { etiquette: g.etiquette, sommets: g.sommets - 1, noms: [], initiaux: [], valeurs: [], terminaux: [] };
          g.initiaux.forEach(function (a, k) {
            const b = g.terminaux[k];
            if (a === v || b === v) return;
            kept.initiaux.push(a > v ? a - 1 : a);
            kept.valeurs.push(g.valeurs[k]);
            kept.terminaux.push(b > v ? b - 1 : b);
          });
          kept.noms = g.noms.filter(function (x, u) {
            return u !== v;
          });
          state.places.splice(v, 1);
          edited(kept);
        }
        return;
      }
      if (road !== null) {
        const arcs = road.getAttribute("data-arcs").split(" ").map(Number);
        if (state.mode === "valeur") {
          const value = Math.trunc(Number(roadValue.value)) || 0;
          arcs.forEach(function (k) {
            g.valeurs[k] = value;
          });
          edited(g);
        } else if (state.mode === "supprimer") {
          ["initiaux", "valeurs", "terminaux"].forEach(function (column) {
            g[column] = g[column].filter(function (x, k) {
              return arcs.indexOf(k) < 0;
            });
          });
          edited(g);
        }
        return;
      }
      if (state.mode === "ville") {
        const point = boardPoint(event);
        state.places.length = g.sommets;
        placeTowns(g.sommets);
        state.places.push({ x: point.x, y: point.y });
        g.sommets += 1;
        if (g.etiquette === "") g.etiquette = "atelier";
        edited(g);
      } else if (state.from >= 0) {
        state.from = -1;
        renderBoard(g);
      }
    });
    board.addEventListener("pointermove", function (event) {
      if (dragged < 0) return;
      const point = boardPoint(event);
      state.places[dragged] = { x: Math.max(15, Math.min(465, point.x)), y: Math.max(15, Math.min(285, point.y)) };
      renderBoard(graphOf());
    });
    const drop = function () {
      dragged = -1;
    };
    board.addEventListener("pointerup", drop);
    board.addEventListener("pointercancel", drop);
    document.querySelectorAll("[data-mode]").forEach(function (b) {
      b.addEventListener("click", function () {
        state.mode = b.getAttribute("data-mode");
        state.from = -1;
        renderBoard(graphOf());
      });
    });
  }

  // Draws the whole page from the state.
  function render() {
    if (text.value !== state.text) text.value = state.text;
    if (names.value !== state.names) names.value = state.names;
    if (state.names !== "") namesPanel.open = true;
    fileName.textContent = state.file;
    namesName.textContent = state.namesFile;
    startBox.value = String(state.start);
    exercise.checked = state.exercise;
    pickStart.setAttribute("aria-pressed", String(state.picking));
    renderFindings();
    renderBoard(graphOf());
    renderPage();
    const shared = address();
    if (window.location.hash !== shared) history.replaceState(null, "", shared);
  }

  let pending = 0;
  // Renders once the typing pauses: each key would lay the graph out again.
  function renderSoon() {
    clearTimeout(pending);
    pending = setTimeout(render, 120);
  }

  // A click on a vertex of the drawing in the frame, while the start is
  // being picked, makes it the start.
  frame.addEventListener("load", function () {
    const inside = frame.contentDocument;
    if (inside === null) return;
    inside.addEventListener(
      "click",
      function (event) {
        if (!state.picking) return;
        const node = event.target.closest("g.node[data-sommet]");
        if (node === null) return;
        event.stopPropagation();
        event.preventDefault();
        state.start = Number(node.getAttribute("data-sommet"));
        state.picking = false;
        render();
      },
      true
    );
  });

  // The files opened or dropped: a names file by the "_noms" of its name,
  // the description file otherwise.
  function openFiles(list) {
    const files = Array.from(list);
    Promise.all(
      files.map(function (f) {
        return f.text();
      })
    ).then(function (texts) {
      files.forEach(function (f, i) {
        if (/_noms(\.[^.]*)?$/.test(f.name)) {
          state.names = texts[i];
          state.namesFile = f.name;
        } else {
          state.text = texts[i];
          state.file = f.name;
          if (!files.some(function (g) {
            return /_noms(\.[^.]*)?$/.test(g.name);
          })) {
            state.names = "";
            state.namesFile = f.name.replace(/(\.[^.]*)?$/, "_noms$1");
          }
        }
      });
      render();
    });
  }

  function download(name, content) {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob([content], { type: "text/plain;charset=utf-8" }));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    URL.revokeObjectURL(a.href);
  }

  function listen() {
    listenBoard();
    text.addEventListener("input", function () {
      state.text = text.value;
      renderSoon();
    });
    names.addEventListener("input", function () {
      state.names = names.value;
      renderSoon();
    });
    startBox.addEventListener("change", function () {
      const start = Number(startBox.value);
      state.start = Number.isInteger(start) && start >= 0 ? start : 0;
      render();
    });
    exercise.addEventListener("change", function () {
      state.exercise = exercise.checked;
      render();
    });
    pickStart.addEventListener("click", function () {
      state.picking = !state.picking;
      pickStart.setAttribute("aria-pressed", String(state.picking));
    });
    document.getElementById("ouvrir").addEventListener("change", function (event) {
      openFiles(event.target.files);
      event.target.value = "";
    });
    document.addEventListener("dragover", function (event) {
      event.preventDefault();
    });
    document.addEventListener("drop", function (event) {
      event.preventDefault();
      if (event.dataTransfer && event.dataTransfer.files.length > 0) openFiles(event.dataTransfer.files);
    });
    document.getElementById("nouveau").addEventListener("click", function () {
      seedGraph(crypto.getRandomValues(new Uint32Array(1))[0]);
      state.start = 0;
      render();
    });
    document.getElementById("enregistrer").addEventListener("click", function () {
      download(state.file, state.text);
      if (state.names !== "") download(state.namesFile, state.names);
    });
    document.getElementById("lien").addEventListener("click", function () {
      const link = window.location.href.split("#")[0] + address();
      linkText.hidden = false;
      linkText.textContent = link;
      if (navigator.clipboard) navigator.clipboard.writeText(link).catch(function () {});
    });
    window.addEventListener("hashchange", function () {
      if (readAddress()) render();
    });
  }

  // The module and Graphviz, both in the page: nothing is fetched.
  Promise.all([createAtelier(), Viz.instance()]).then(function (both) {
    atelier = both[0];
    viz = both[1];
    if (!readAddress()) state.text = document.getElementById("exemple").textContent;
    listen();
    render();
    // For the browser tests, and for whoever opens the console: the page's
    // own entry points.
    window.atelier = { module: atelier, viz: viz, state: state, render: render, openFiles: openFiles };
    document.body.setAttribute("data-pret", "");
  });
})();

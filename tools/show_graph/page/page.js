// Steps through the passes of Dijkstra's method on the page that show_graph
// --html writes. The page holds the last pass as plain HTML; this script
// replays the passes from the falls of costs that the page's JSON holds, and
// shows the one asked for: by the buttons, the arrow keys, Home and End, or
// the address (#etape=K, and &sommet=V for the path of V).
(function () {
  "use strict";

  // data.etapes[K - 1], pass K: the vertex expanded, the vertex chosen (-1:
  // none), then per fall its vertex, its arc and the cost after it.
  // data.prec and data.arbre: per vertex, its predecessor at the end and the
  // arc of the best-path tree that enters it (-1: none).
  const data = JSON.parse(document.getElementById("donnees-etapes").textContent);
  const passes = data.etapes;
  const last = passes.length;
  const n = data.sommets;
  const start = data.depart;

  const nodes = new Map();
  document.querySelectorAll(".dessin g.node[data-sommet]").forEach(function (g) {
    nodes.set(Number(g.getAttribute("data-sommet")), g);
  });
  const rows = document.querySelectorAll("[data-etape]");
  const costRows = document.querySelectorAll(".tableau-couts tr[data-sommet]");
  const shownNumber = document.getElementById("numero-etape");
  const summary = document.querySelector(".resume-etape");
  const chosenPath = document.querySelector(".chemin-choisi");
  const buttons = {};
  document.querySelectorAll(".commandes button").forEach(function (b) {
    buttons[b.getAttribute("data-aller")] = b;
  });

  let shown = last;
  let selected = -1;
  let fallEdges = [];

  // The costs and the settled vertices after pass k; a cost of -1 is none.
  function replay(k) {
    const cost = new Array(n).fill(-1);
    const settled = new Array(n).fill(false);
    cost[start] = 0;
    settled[start] = true;
    for (let i = 0; i < k; ++i) {
      const pass = passes[i];
      for (let j = 2; j < pass.length; j += 3) cost[pass[j]] = pass[j + 2];
      if (pass[1] >= 0) settled[pass[1]] = true;
    }
    return { cost: cost, settled: settled };
  }

  const finalCosts = replay(last).cost;

  function stateOf(v, k, after) {
    if (k > 0 && passes[k - 1][0] === v) return "courant";
    if (after.settled[v]) return "fixe";
    return after.cost[v] !== -1 ? "atteint" : "inconnu";
  }

  function fallsText(count) {
    if (count === 0) return "aucun coût ne baisse";
    return count + (count === 1 ? " coût baisse" : " coûts baissent");
  }

  // The sentence the page holds for the last pass, for pass k.
  function passSummary(k) {
    if (k === 0) return "Étape 0 : le départ " + start + " est fixé, de coût 0.";
    const pass = passes[k - 1];
    const chosen = pass[1] < 0 ? "il ne reste aucun sommet à fixer." : "on fixe " + pass[1] + ".";
    return "Étape " + k + " : on développe " + pass[0] + " ; " + fallsText((pass.length - 2) / 3) + " ; " + chosen;
  }

  function setAddress() {
    const address = "#etape=" + shown + (selected >= 0 ? "&sommet=" + selected : "");
    if (window.location.hash !== address) history.replaceState(null, "", address);
  }

  function show(k) {
    shown = Math.max(0, Math.min(last, k));
    const after = replay(shown);
    nodes.forEach(function (g, v) {
      g.setAttribute("data-etat", stateOf(v, shown, after));
      // The second line of a vertex's label is its cost.
      const texts = g.querySelectorAll("text");
      if (texts.length >= 2) texts[1].textContent = after.cost[v] === -1 ? "–" : String(after.cost[v]);
    });
    fallEdges.forEach(function (e) {
      e.classList.remove("baisse");
    });
    fallEdges = [];
    if (shown > 0) {
      const pass = passes[shown - 1];
      for (let j = 3; j < pass.length; j += 3) {
        const edge = document.getElementById("a" + pass[j]);
        if (edge !== null) {
          edge.classList.add("baisse");
          fallEdges.push(edge);
        }
      }
    }
    rows.forEach(function (row) {
      const current = Number(row.getAttribute("data-etape")) === shown;
      row.classList.toggle("courante", current);
      if (current && row.tagName === "PRE") row.scrollIntoView({ block: "nearest" });
    });
    if (shownNumber !== null) shownNumber.textContent = String(shown);
    if (summary !== null) summary.textContent = passSummary(shown);
    if (buttons.premiere) {
      buttons.premiere.disabled = buttons.precedente.disabled = shown === 0;
      buttons.derniere.disabled = buttons.suivante.disabled = shown === last;
    }
    setAddress();
  }

  // The vertices of the best path of v from the start, or null if the
  // predecessors do not lead back to it.
  function pathTo(v) {
    const path = [v];
    while (v !== start) {
      v = data.prec[v];
      if (v < 0 || path.length > n) return null;
      path.push(v);
    }
    return path.reverse();
  }

  function select(v) {
    document.querySelectorAll(".dessin .chemin").forEach(function (e) {
      e.classList.remove("chemin");
    });
    costRows.forEach(function (row) {
      row.classList.toggle("choisie", Number(row.getAttribute("data-sommet")) === v);
    });
    selected = v >= 0 && v < n ? v : -1;
    chosenPath.hidden = selected < 0;
    if (selected >= 0) {
      const path = finalCosts[selected] === -1 ? null : pathTo(selected);
      if (finalCosts[selected] === -1) {
        chosenPath.textContent = "Le sommet " + selected + " n'est pas atteint depuis " + start + ".";
      } else if (path === null) {
        chosenPath.textContent =
          "Pas de chemin jusqu'à " + selected + " : ses prédécesseurs bouclent sans mener au départ.";
      } else {
        chosenPath.textContent =
          "Chemin de " + start + " à " + selected + " : " + path.join(" → ") + ", coût " + finalCosts[selected] + ".";
        path.forEach(function (u) {
          const node = nodes.get(u);
          if (node) node.classList.add("chemin");
          const edge = u === start ? null : document.getElementById("a" + data.arbre[u]);
          if (edge) edge.classList.add("chemin");
        });
      }
    }
    setAddress();
  }

  function toggle(v) {
    select(v === selected ? -1 : v);
  }

  function readAddress() {
    const pass = /etape=(\d+)/.exec(window.location.hash);
    const vertex = /sommet=(\d+)/.exec(window.location.hash);
    show(pass ? Number(pass[1]) : last);
    select(vertex ? Number(vertex[1]) : -1);
  }

  const moves = {
    premiere: function () {
      return 0;
    },
    precedente: function () {
      return shown - 1;
    },
    suivante: function () {
      return shown + 1;
    },
    derniere: function () {
      return last;
    },
  };
  Object.keys(buttons).forEach(function (name) {
    buttons[name].addEventListener("click", function () {
      show(moves[name]());
    });
  });
  const keys = { ArrowLeft: "precedente", ArrowRight: "suivante", Home: "premiere", End: "derniere" };
  document.addEventListener("keydown", function (event) {
    if (event.altKey || event.ctrlKey || event.metaKey || !(event.key in keys)) return;
    event.preventDefault();
    show(moves[keys[event.key]]());
  });
  nodes.forEach(function (g, v) {
    g.addEventListener("click", function () {
      toggle(v);
    });
  });
  costRows.forEach(function (row) {
    const v = Number(row.getAttribute("data-sommet"));
    row.addEventListener("click", function () {
      toggle(v);
    });
    row.addEventListener("keydown", function (event) {
      if (event.key !== "Enter" && event.key !== " ") return;
      event.preventDefault();
      toggle(v);
    });
  });
  window.addEventListener("hashchange", readAddress);

  document.querySelectorAll(".commandes").forEach(function (nav) {
    nav.hidden = false;
  });
  readAddress();
})();

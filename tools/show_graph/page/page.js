// Shows the passes of Dijkstra's method on the page that show_graph --html
// writes, one at a time, or, on the page of --exercice, asks them in turn.
// The page holds pass 0 as plain HTML; its JSON holds what each pass
// changes, its row of the table and what it asks, all worked out by
// show_graph. This script shows the pass asked for (the buttons, the arrow
// keys, Home and End, or the address #etape=K, with &sommet=V for the path
// of V at the last pass) and compares answers with the data, working
// nothing out.
(function () {
  "use strict";

  // data.etapes[K], pass K: its sentence; the vertices it changes (pass 0:
  // every vertex) as vertex, state, cost (null: none) and the arc of the
  // best-path tree that enters it (-1: none); the arcs through which a cost
  // fell; its row (ligne, with the positions of settled cells in fixes) or
  // its block of the list (bloc); in an exercise, what it asks (question).
  // data.final[V]: the cost of V at the end, its predecessor, its arc of the
  // best-path tree and where its predecessors lead ("trouve", "boucle",
  // "absent"). data.panneau[V]: its cells in the costs' table.
  // data.negatif: what the last pass says of negative values. data.noms,
  // where the run has names: each vertex's.
  const data = JSON.parse(document.getElementById("donnees-etapes").textContent);
  const passes = data.etapes;
  const last = passes.length - 1;
  const n = data.sommets;
  const start = data.depart;
  // A vertex as the page names it: its name where the run has names.
  function label(v) {
    return data.noms ? data.noms[v] : String(v);
  }
  const exercise = data.exercice;

  const nodes = new Map();
  document.querySelectorAll(".dessin g.node[data-sommet]").forEach(function (g) {
    nodes.set(Number(g.getAttribute("data-sommet")), g);
  });
  // Each edge by every arc it stands for: a road both ways is two arcs.
  const edges = [];
  const edgeOfArc = new Map();
  document.querySelectorAll(".dessin g.edge[data-arcs]").forEach(function (g) {
    const arcs = g.getAttribute("data-arcs").split(" ").map(Number);
    edges.push({ g: g, arcs: arcs });
    arcs.forEach(function (arc) {
      edgeOfArc.set(arc, g);
    });
  });
  const figure = document.querySelector(".dessin");
  // The blocks of a list past pass 0, and the rows of the costs, which the
  // page leaves to be made here: a large graph has thousands.
  const list = document.querySelector(".liste-etapes");
  for (let p = 1; list !== null && p <= last; ++p) {
    const block = document.createElement("pre");
    block.setAttribute("data-etape", String(p));
    block.className = "a-venir";
    list.appendChild(block);
  }
  const costBody = document.querySelector(".tableau-couts tbody");
  for (let v = 0; costBody !== null && v < n; ++v) {
    const row = document.createElement("tr");
    row.setAttribute("data-sommet", String(v));
    row.tabIndex = 0;
    const number = document.createElement("th");
    number.scope = "row";
    number.textContent = label(v);
    row.append(number, document.createElement("td"), document.createElement("td"));
    costBody.appendChild(row);
  }
  const rows = document.querySelectorAll("[data-etape]");
  const costRows = document.querySelectorAll(".tableau-couts tr[data-sommet]");
  const costsTable = document.querySelector(".couts .defile");
  const costsNote = document.querySelector(".couts .a-la-fin");
  const negative = document.querySelector("section.negatif");
  const shownNumber = document.getElementById("numero-etape");
  const summary = document.querySelector(".resume-etape");
  const chosenPath = document.querySelector(".chemin-choisi");
  const buttons = {};
  document.querySelectorAll(".commandes button").forEach(function (b) {
    buttons[b.getAttribute("data-aller")] = b;
  });

  let shown = 0;
  let selected = -1;

  // The state, the cost and the arc of the best-path tree of every vertex
  // after pass k.
  function after(k) {
    const state = new Array(n).fill("inconnu");
    const cost = new Array(n).fill(null);
    const tree = new Array(n).fill(-1);
    for (let i = 0; i <= k; ++i) {
      const changes = passes[i].changements;
      for (let j = 0; j < changes.length; j += 4) {
        state[changes[j]] = changes[j + 1];
        cost[changes[j]] = changes[j + 2];
        tree[changes[j]] = changes[j + 3];
      }
    }
    return { state: state, cost: cost, tree: tree };
  }

  // Draws the vertices of `now` and its arcs: those of the tree, and those
  // of `falls` through which a cost fell, which show first.
  function paint(now, falls) {
    nodes.forEach(function (g, v) {
      g.setAttribute("data-etat", now.state[v]);
      const texts = g.querySelectorAll("text");
      // The last line of a vertex's label is its cost.
      if (texts.length >= 2) texts[texts.length - 1].textContent = now.cost[v] === null ? "–" : String(now.cost[v]);
    });
    const tree = new Set(now.tree.filter(function (arc) {
      return arc >= 0;
    }));
    const fell = new Set(falls);
    edges.forEach(function (e) {
      const state = e.arcs.some(function (a) {
        return fell.has(a);
      })
        ? "baisse"
        : e.arcs.some(function (a) {
            return tree.has(a);
          })
        ? "arbre"
        : null;
      if (state === null) e.g.removeAttribute("data-etat");
      else e.g.setAttribute("data-etat", state);
    });
  }

  // Fills in the row of pass p, or empties it.
  function fillRow(row, p, filled) {
    if (row.tagName === "PRE") {
      row.textContent = filled ? passes[p].bloc || "" : "";
      return;
    }
    const cells = row.children;
    const line = passes[p].ligne || [];
    const settled = passes[p].fixes || [];
    for (let c = 1; c < cells.length; ++c) {
      cells[c].textContent = filled && c < line.length ? line[c] : "";
      cells[c].classList.toggle("fixe", filled && settled.indexOf(c) >= 0);
    }
  }

  function setAddress() {
    const address = "#etape=" + shown + (selected >= 0 ? "&sommet=" + selected : "");
    if (window.location.hash !== address) history.replaceState(null, "", address);
  }

  // What the last pass alone shows: the best costs and paths, and what is
  // said of negative values.
  function showEnd(atEnd) {
    if (costsTable !== null) {
      costsTable.hidden = !atEnd;
      if (costsNote !== null) costsNote.hidden = atEnd;
      costRows.forEach(function (row) {
        const v = Number(row.getAttribute("data-sommet"));
        const cells = row.querySelectorAll("td");
        cells[0].textContent = atEnd ? data.panneau[v][0] : "";
        cells[1].textContent = atEnd ? data.panneau[v][1] : "";
      });
    }
    if (negative !== null) {
      negative.hidden = !atEnd || data.negatif.length === 0;
      negative.querySelectorAll("p, ul").forEach(function (e) {
        e.remove();
      });
      if (atEnd && data.negatif.length > 0) {
        const first = document.createElement("p");
        first.textContent = data.negatif[0];
        negative.appendChild(first);
        if (data.negatif.length > 1) {
          const list = document.createElement("ul");
          data.negatif.slice(1).forEach(function (line) {
            const item = document.createElement("li");
            item.textContent = line;
            list.appendChild(item);
          });
          negative.appendChild(list);
        }
      }
    }
    if (figure !== null) figure.classList.toggle("derniere", atEnd);
  }

  function show(k) {
    shown = Math.max(0, Math.min(last, k));
    paint(after(shown), passes[shown].baisses);
    rows.forEach(function (row) {
      const p = Number(row.getAttribute("data-etape"));
      fillRow(row, p, p <= shown);
      row.classList.toggle("courante", p === shown);
      row.classList.toggle("a-venir", p > shown);
      if (p === shown && row.tagName === "PRE") row.scrollIntoView({ block: "nearest" });
    });
    if (shownNumber !== null) shownNumber.textContent = String(shown);
    if (summary !== null) summary.textContent = passes[shown].phrase;
    if (buttons.premiere) {
      buttons.premiere.disabled = buttons.precedente.disabled = shown === 0;
      buttons.derniere.disabled = buttons.suivante.disabled = shown === last;
    }
    showEnd(shown === last);
    if (selected >= 0) select(selected);
    setAddress();
  }

  // The vertices of the best path of v from the start, whose predecessors
  // lead back to it.
  function pathTo(v) {
    const path = [v];
    while (v !== start) {
      v = data.final[v][1];
      path.push(v);
    }
    return path.reverse();
  }

  // Draws the best path of v, which the last pass alone knows.
  function select(v) {
    document.querySelectorAll(".dessin .chemin").forEach(function (e) {
      e.classList.remove("chemin");
    });
    selected = v >= 0 && v < n ? v : -1;
    costRows.forEach(function (row) {
      row.classList.toggle("choisie", Number(row.getAttribute("data-sommet")) === selected);
    });
    chosenPath.hidden = selected < 0;
    if (selected >= 0 && shown !== last) {
      chosenPath.textContent = "Le meilleur chemin de " + label(selected) + " s'affiche à la dernière étape.";
    } else if (selected >= 0) {
      const end = data.final[selected];
      if (end[3] === "absent") {
        chosenPath.textContent =
          "Le sommet " + label(selected) + " n'est atteint par aucun chemin depuis " + label(start) + ".";
      } else if (end[3] === "boucle") {
        chosenPath.textContent =
          "Pas de chemin jusqu'à " + label(selected) + " : ses prédécesseurs bouclent sans mener au départ.";
      } else {
        const path = pathTo(selected);
        chosenPath.textContent =
          "Chemin de " + label(start) + " à " + label(selected) + " : " + path.map(label).join(" → ") + ", coût " + end[0] + ".";
        path.forEach(function (u) {
          const node = nodes.get(u);
          if (node) node.classList.add("chemin");
          const edge = u === start ? undefined : edgeOfArc.get(data.final[u][2]);
          if (edge) edge.classList.add("chemin");
        });
      }
    }
    setAddress();
  }

  function passInAddress() {
    const pass = /etape=(\d+)/.exec(window.location.hash);
    return pass ? Number(pass[1]) : 0;
  }

  // Calls act(v) when `element` is clicked, or given Enter or Space.
  function onActivate(element, v, act) {
    element.addEventListener("click", function () {
      act(v);
    });
    element.addEventListener("keydown", function (event) {
      if (event.key !== "Enter" && event.key !== " ") return;
      event.preventDefault();
      act(v);
    });
  }

  // Makes each vertex of the drawing a button.
  function onVertex(act) {
    nodes.forEach(function (g, v) {
      g.setAttribute("tabindex", "0");
      g.setAttribute("role", "button");
      g.setAttribute("aria-label", "sommet " + v);
      onActivate(g, v, act);
    });
  }

  function demonstration() {
    const toggle = function (v) {
      select(v === selected ? -1 : v);
    };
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
    onVertex(toggle);
    costRows.forEach(function (row) {
      onActivate(row, Number(row.getAttribute("data-sommet")), toggle);
    });
    const readAddress = function () {
      const vertex = /sommet=(\d+)/.exec(window.location.hash);
      selected = -1;
      show(passInAddress());
      select(vertex ? Number(vertex[1]) : -1);
    };
    window.addEventListener("hashchange", readAddress);
    document.querySelectorAll(".commandes").forEach(function (nav) {
      nav.hidden = false;
    });
    readAddress();
  }

  // The exercise: pass q asks the costs that fall when its vertex is
  // expanded, then the vertex chosen; each answer is checked at once against
  // the pass's question, and said right or, in one sentence, why not.
  function practice() {
    const panel = document.querySelector(".exercice-questions");
    const fallsForm = panel.querySelector(".question-baisses");
    const choiceBox = panel.querySelector(".question-choix");
    const inputs = fallsForm.querySelectorAll("input[data-sommet]");
    const verdict = panel.querySelector(".verdict");
    const score = panel.querySelector(".score");
    const again = panel.querySelector("[data-recommencer]");
    let question = 0;
    let phase = "";
    let firstTry = true;
    let asked = 0;
    let right = 0;

    const say = function (text, good) {
      verdict.hidden = false;
      verdict.textContent = text;
      verdict.classList.toggle("juste", good);
      verdict.classList.toggle("faux", !good);
    };
    const named = function (list) {
      return list.length <= 1 ? list.join("") : list.slice(0, -1).join(", ") + " et " + list[list.length - 1];
    };
    // The offers of pass q as records.
    const offersOf = function (q) {
      const flat = passes[q].question.offres;
      const offers = [];
      for (let i = 0; i < flat.length; i += 6) {
        offers.push({
          v: flat[i],
          before: flat[i + 1],
          value: flat[i + 2],
          through: flat[i + 3],
          falls: flat[i + 4] === 1,
          after: flat[i + 5],
        });
      }
      return offers;
    };
    const fallsText = function (q) {
      const falls = offersOf(q).filter(function (o) {
        return o.falls;
      });
      if (falls.length === 0) return "aucun coût ne baisse";
      return named(
        falls.map(function (o, i) {
          const v = label(o.v);
          return i === 0 ? "le coût de " + v + " baisse à " + o.after : "celui de " + v + " à " + o.after;
        })
      );
    };

    // The drawing once the vertex of pass q is expanded, before the choice.
    const showExpansion = function (q) {
      const now = after(q);
      const chosen = passes[q].question.choisi;
      if (chosen >= 0) now.state[chosen] = "atteint";
      paint(now, passes[q].baisses);
    };

    const ask = function (q) {
      question = q;
      phase = "baisses";
      firstTry = true;
      show(q - 1);
      const expanded = passes[q].question.developpe;
      const node = nodes.get(expanded);
      if (node) node.setAttribute("data-etat", "courant");
      shownNumber.textContent = String(q);
      fallsForm.querySelector(".consigne").textContent =
        "Étape " +
        q +
        " : on développe " +
        label(expanded) +
        ", de coût " +
        passes[q].question.cout +
        ". Quels coûts baissent ? Tapez le nouveau coût de chaque sommet dont le coût baisse, laissez vides les autres.";
      inputs.forEach(function (input) {
        input.value = "";
        input.classList.remove("faux");
      });
      fallsForm.hidden = false;
      choiceBox.hidden = true;
      score.hidden = true;
      again.hidden = true;
    };

    const askChoice = function () {
      phase = "choix";
      firstTry = true;
      showExpansion(question);
      fallsForm.hidden = true;
      choiceBox.hidden = false;
      choiceBox.querySelector(".consigne").textContent =
        "Étape " + question + " : quel sommet fixe-t-on ? Cliquez-le sur le dessin, ou « aucun sommet ».";
    };

    const finish = function () {
      phase = "";
      show(last);
      fallsForm.hidden = true;
      choiceBox.hidden = true;
      score.hidden = false;
      score.textContent =
        asked === 0
          ? "L'exercice est fini."
          : "Fini ! Score : " + right + " bonne" + (right > 1 ? "s" : "") + " réponse" + (right > 1 ? "s" : "") +
            " du premier coup sur " + asked + ".";
      again.hidden = false;
    };

    // Counts the answer of the question at hand, right at the first try or not.
    const counted = function (good) {
      asked += 1;
      if (good && firstTry) right += 1;
    };

    const passDone = function () {
      show(question);
      if (question < last) ask(question + 1);
      else finish();
    };

    // Why the costs typed are wrong, in one sentence, or "" if they are right.
    const fallsFault = function (q, typed) {
      const d = label(passes[q].question.developpe);
      const offers = offersOf(q);
      const offerOf = new Map();
      offers.forEach(function (o) {
        offerOf.set(o.v, o);
      });
      for (let i = 0; i < typed.length; ++i) {
        const o = offerOf.get(typed[i].v);
        if (o !== undefined && o.falls) continue;
        if (o === undefined) {
          const v = label(typed[i].v);
          return "Le coût de " + v + " ne baisse pas : aucun arc ne va de " + d + " à " + v + ".";
        }
        return (
          "Le coût de " +
          label(o.v) +
          " ne baisse pas : le chemin par " +
          d +
          " coûte " +
          passes[q].question.cout +
          " + " +
          o.value +
          " = " +
          o.through +
          ", pas moins que son coût " +
          o.before +
          "."
        );
      }
      for (let i = 0; i < typed.length; ++i) {
        const o = offerOf.get(typed[i].v);
        if (String(o.after) !== typed[i].text) {
          const v = label(o.v);
          return (
            "Le coût de " +
            v +
            " baisse bien, mais pas à " +
            typed[i].text +
            " : il devient le coût de " +
            d +
            " plus la valeur de l'arc de " +
            d +
            " à " +
            v +
            "."
          );
        }
      }
      const missing = offers.filter(function (o) {
        return (
          o.falls &&
          !typed.some(function (t) {
            return t.v === o.v;
          })
        );
      }).length;
      if (missing > 0) {
        return (
          (missing === 1 ? "Un coût qui baisse manque" : missing + " coûts qui baissent manquent") +
          " : regardez chaque arc qui part de " +
          d +
          "."
        );
      }
      return "";
    };

    fallsForm.addEventListener("submit", function (event) {
      event.preventDefault();
      if (phase !== "baisses") return;
      const typed = [];
      let unreadable = null;
      inputs.forEach(function (input) {
        input.classList.remove("faux");
        const text = input.value.trim();
        if (text === "") return;
        if (!/^[-−]?[0-9]+$/.test(text)) {
          if (unreadable === null) unreadable = input;
          return;
        }
        typed.push({
          v: Number(input.getAttribute("data-sommet")),
          text: text.replace("−", "-").replace(/^(-?)0+(?=[0-9])/, "$1"),
        });
      });
      if (unreadable !== null) {
        unreadable.classList.add("faux");
        say("« " + unreadable.value.trim() + " » n'est pas un coût : tapez un nombre entier, ou laissez la case vide.", false);
        firstTry = false;
        return;
      }
      const fault = fallsFault(question, typed);
      if (fault !== "") {
        say(fault, false);
        firstTry = false;
        return;
      }
      counted(true);
      say("Juste : " + fallsText(question) + ".", true);
      askChoice();
    });

    // Why vertex c (-1: none) is not the one chosen, in one sentence.
    const choiceFault = function (q, c) {
      const pass = passes[q].question;
      const candidates = new Map();
      for (let i = 0; i < pass.candidats.length; i += 2) candidates.set(pass.candidats[i], pass.candidats[i + 1]);
      if (c < 0) return "Il reste des sommets atteints qui ne sont pas fixés : on fixe le moins cher d'entre eux.";
      if (!candidates.has(c)) {
        return after(q).cost[c] === null
          ? "Le sommet " + label(c) + " n'a pas encore de coût (–) : aucun chemin connu n'y mène, on ne peut pas le fixer."
          : "Le sommet " + label(c) + " est déjà fixé : on choisit parmi les sommets atteints qui ne le sont pas encore.";
      }
      const cost = candidates.get(c);
      const best = candidates.get(pass.choisi);
      if (String(cost) === String(best)) {
        return (
          "Le sommet " +
          label(c) +
          " coûte " +
          cost +
          ", autant qu'un sommet de plus petit numéro qui n'est pas fixé : à coût égal, on fixe le plus petit numéro."
        );
      }
      return (
        "Le sommet " + label(c) + " coûte " + cost + ", mais un sommet atteint qui n'est pas fixé coûte moins : on fixe le moins cher."
      );
    };

    const answerChoice = function (c) {
      if (phase !== "choix") return;
      const chosen = passes[question].question.choisi;
      if (c !== chosen) {
        say(choiceFault(question, c), false);
        firstTry = false;
        return;
      }
      counted(true);
      say(chosen < 0 ? "Juste : il ne reste aucun sommet à fixer." : "Juste : on fixe " + label(chosen) + ".", true);
      passDone();
    };

    const showAnswer = function (which) {
      if (phase !== which) return;
      const q = passes[question].question;
      counted(false);
      if (which === "baisses") {
        offersOf(question).forEach(function (o) {
          if (o.falls) inputs[o.v].value = String(o.after);
        });
        say("Réponse : en développant " + label(q.developpe) + ", " + fallsText(question) + ".", false);
        askChoice();
        return;
      }
      say(
        q.choisi < 0
          ? "Réponse : il ne reste aucun sommet atteint à fixer."
          : "Réponse : on fixe " + label(q.choisi) + ", le sommet atteint non fixé le moins cher (le plus petit numéro à coût égal).",
        false
      );
      passDone();
    };

    panel.querySelectorAll("[data-reponse]").forEach(function (b) {
      b.addEventListener("click", function () {
        showAnswer(b.getAttribute("data-reponse"));
      });
    });
    panel.querySelector("[data-aucun]").addEventListener("click", function () {
      answerChoice(-1);
    });
    onVertex(function (v) {
      if (phase === "choix") answerChoice(v);
      else if (phase === "baisses") inputs[v].focus();
      else select(v === selected ? -1 : v);
    });
    again.addEventListener("click", function () {
      asked = 0;
      right = 0;
      verdict.hidden = true;
      ask(1);
    });

    const begin = function () {
      const k = Math.min(last, passInAddress());
      verdict.hidden = true;
      if (k >= last) {
        finish();
      } else {
        ask(k + 1);
      }
    };
    window.addEventListener("hashchange", function () {
      if (passInAddress() !== shown) begin();
    });
    document.querySelectorAll(".sans-script").forEach(function (p) {
      p.hidden = true;
    });
    panel.hidden = false;
    begin();
  }

  if (exercise) practice();
  else demonstration();
})();

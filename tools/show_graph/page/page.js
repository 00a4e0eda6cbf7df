// Shows the passes of Dijkstra's method on the page that show_graph --html
// writes, one at a time, or, on the page of --exercice, asks them in turn.
// The page holds pass 0 as plain HTML; its data (page_data.md beside this
// file gives its schema) holds what each pass changes, its row of the table,
// what it asks and every sentence the page says, all made by show_graph.
// This script keeps what the reader asked for in one state (the pass shown,
// the vertex chosen, the exercise's answers) and draws the whole view from
// it in render(): each event changes the state, then renders. It shows the
// pass asked for (the buttons, the arrow keys, Home and End, or the address
// #etape=K, with &sommet=V for the path of V at the last pass) and compares
// answers with the data, working nothing out and writing no sentence of its
// own.
(function () {
  "use strict";

  // An exercise's data comes ciphered (data_cipher.h): base64, each byte K
  // combined by exclusive or with (0x5A + 7 K) mod 256.
  function decipher(text) {
    const bytes = Uint8Array.from(atob(text.trim()), function (c, k) {
      return c.charCodeAt(0) ^ ((0x5a + 7 * k) & 0xff);
    });
    return new TextDecoder("utf-8").decode(bytes);
  }
  const holder = document.getElementById("donnees-etapes");
  const data = JSON.parse(holder.hasAttribute("data-chiffre") ? decipher(holder.textContent) : holder.textContent);
  const passes = data.etapes;
  const last = passes.length - 1;
  const names = data.sommets.noms;
  const n = names.length;
  const start = data.depart;
  const said = data.phrases;
  const exercise = data.exercice;

  // The vertices `vertices` ({slot: vertex}) as the slots of a template
  // name them: {slot} by its name, {de_slot} and {a_slot} after "de" and
  // "à" as French writes them, which the data gives beside the names.
  // Without names, the data gives their templates instead.
  function after(column, template, v) {
    if (column) return column[v];
    return template ? filled(template, { numero: names[v] }) : names[v];
  }
  function vertexSlots(vertices) {
    const slots = {};
    Object.keys(vertices).forEach(function (slot) {
      const v = vertices[slot];
      slots[slot] = names[v];
      slots["de_" + slot] = after(data.sommets.noms_de, said.de_numero, v);
      slots["a_" + slot] = after(data.sommets.noms_a, said.a_numero, v);
    });
    return slots;
  }

  // `template` with each slot {name} of `slots` filled, in one pass: a text
  // put in is not read again.
  function filled(template, slots) {
    return template.replace(/\{([a-z_]+)\}/g, function (slot, name) {
      return Object.prototype.hasOwnProperty.call(slots, name) ? String(slots[name]) : slot;
    });
  }

  // The view after pass k: per vertex its state, its cost, its predecessor
  // and the arc of the best-path tree that enters it (null: none), from the
  // changes of the passes up to k.
  function viewAt(k) {
    const none = function () {
      return new Array(n).fill(null);
    };
    const view = { state: new Array(n).fill("inconnu"), cost: none(), prec: none(), tree: none() };
    const changes = data.changements;
    for (let i = 0; i < changes.etapes.length && changes.etapes[i] <= k; ++i) {
      const v = changes.sommets[i];
      view.state[v] = changes.etats[i];
      view.cost[v] = changes.couts[i];
      view.prec[v] = changes.precedents[i];
      view.tree[v] = changes.arcs[i];
    }
    return view;
  }
  const end = viewAt(last);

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
    number.textContent = names[v];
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

  // What the page shows, all of it: render() draws the view from it alone.
  const state = {
    pass: 0, // the pass whose rows, sentence and address the page shows
    selected: -1, // the vertex whose best path is asked for, -1 for none
    // In an exercise:
    question: 0, // the pass asked
    phase: "", // what it asks: "baisses" (the costs that fall), then "choix" (the vertex settled); "" once over
    boxes: new Array(n).fill(""), // per vertex, the text of its box
    wrongBox: -1, // the vertex whose box holds what is not a cost, -1 for none
    verdict: null, // what was said of the last answer: { text, good }
    firstTry: true, // the question at hand has had no wrong answer yet
    asked: 0, // the questions answered, right or shown
    right: 0, // those answered right at the first try
  };

  // The drawing of the state: the view of its pass, or, while a question of
  // the exercise is asked, what the student sees then: the pass before with
  // the vertex expanded, then the pass with the vertex settled not yet
  // marked. Its arcs of falls are those of the pass drawn.
  function drawnView() {
    if (exercise && state.phase !== "") {
      const q = passes[state.question].question;
      if (state.phase === "baisses") {
        // The pass before, its vertex expanded then settled: one vertex is
        // expanded, this pass's, and no fall of an earlier pass is drawn.
        const before = viewAt(state.question - 1);
        before.state.forEach(function (s, v) {
          if (s === "courant") before.state[v] = "fixe";
        });
        before.state[q.developpe] = "courant";
        return { view: before, falls: [] };
      }
      const now = viewAt(state.question);
      if (q.choisi !== null) now.state[q.choisi] = "atteint";
      return { view: now, falls: passes[state.question].baisses };
    }
    return { view: viewAt(state.pass), falls: passes[state.pass].baisses };
  }

  // Draws the vertices of `view` and its arcs: those of the tree, and those
  // of `falls` through which a cost fell, which show first.
  function paint(view, falls) {
    nodes.forEach(function (g, v) {
      g.setAttribute("data-etat", view.state[v]);
      const texts = g.querySelectorAll("text");
      // The last line of a vertex's label is its cost.
      if (texts.length >= 2) texts[texts.length - 1].textContent = view.cost[v] === null ? said.sans_cout : String(view.cost[v]);
      // A screen reader hears its name and number, its state and its cost.
      const slots = { sommet: names[v], etat: said["etat_" + view.state[v]] || view.state[v], cout: view.cost[v] };
      if (g.hasAttribute("role")) {
        g.setAttribute("aria-label", filled(view.cost[v] === null && said.sommet_sans_cout ? said.sommet_sans_cout : said.sommet, slots));
      }
    });
    const tree = new Set(view.tree.filter(function (arc) {
      return arc !== null;
    }));
    const fell = new Set(falls);
    edges.forEach(function (e) {
      const mark = e.arcs.some(function (a) {
        return fell.has(a);
      })
        ? "baisse"
        : e.arcs.some(function (a) {
            return tree.has(a);
          })
        ? "arbre"
        : null;
      if (mark === null) e.g.removeAttribute("data-etat");
      else e.g.setAttribute("data-etat", mark);
    });
  }

  // Fills in the row of pass p, or empties it.
  function fillRow(row, p, filled) {
    if (row.tagName === "PRE") {
      row.textContent = filled ? passes[p].bloc || "" : "";
      return;
    }
    const cells = row.children;
    const line = passes[p].ligne || { cases: [], fixes: [] };
    for (let c = 1; c < cells.length; ++c) {
      cells[c].textContent = filled && c < line.cases.length ? line.cases[c] : "";
      cells[c].classList.toggle("fixe", filled && line.fixes.indexOf(c) >= 0);
    }
  }

  // What the last pass alone shows: the best costs and paths, and what is
  // said of negative values.
  function renderEnd(atEnd) {
    if (costsTable !== null) {
      costsTable.hidden = !atEnd;
      if (costsNote !== null) costsNote.hidden = atEnd;
      costRows.forEach(function (row) {
        const v = Number(row.getAttribute("data-sommet"));
        const cells = row.querySelectorAll("td");
        cells[0].textContent = atEnd ? data.tableau_couts.cases_couts[v] : "";
        cells[1].textContent = atEnd ? data.tableau_couts.cases_chemins[v] : "";
        row.classList.toggle("choisie", v === state.selected);
      });
    }
    const notice = data.valeurs_negatives;
    if (negative !== null) {
      const shown = atEnd && notice !== null;
      negative.hidden = !shown;
      const written = negative.querySelector("p") !== null;
      if (!shown && written) {
        negative.querySelectorAll("p, ul").forEach(function (e) {
          e.remove();
        });
      } else if (shown && !written) {
        const first = document.createElement("p");
        first.textContent = notice.phrase;
        negative.appendChild(first);
        if (notice.liste.length > 0) {
          const items = document.createElement("ul");
          notice.liste.forEach(function (line) {
            const item = document.createElement("li");
            item.textContent = line;
            items.appendChild(item);
          });
          negative.appendChild(items);
        }
      }
    }
    if (figure !== null) figure.classList.toggle("derniere", atEnd);
  }

  // The vertices of the best path of v from the start, whose predecessors
  // at the last pass lead back to it.
  function pathTo(v) {
    const path = [v];
    while (v !== start) {
      v = end.prec[v];
      path.push(v);
    }
    return path.reverse();
  }

  // The best path of the vertex selected, which the last pass alone knows:
  // drawn, and said.
  function renderPath() {
    document.querySelectorAll(".dessin .chemin").forEach(function (e) {
      e.classList.remove("chemin");
    });
    const v = state.selected;
    chosenPath.hidden = v < 0;
    if (v < 0) return;
    const slots = vertexSlots({ sommet: v, depart: start });
    if (state.pass !== last) {
      chosenPath.textContent = filled(said.chemin_plus_tard, slots);
    } else if (data.sommets.chemins[v] === "absent") {
      chosenPath.textContent = filled(said.non_atteint, slots);
    } else if (data.sommets.chemins[v] === "boucle") {
      chosenPath.textContent = filled(said.boucle, slots);
    } else {
      const path = pathTo(v);
      slots.chemin = path
        .map(function (u) {
          return names[u];
        })
        .join(said.entre_sommets);
      slots.cout = data.tableau_couts.cases_couts[v];
      chosenPath.textContent = filled(said.chemin, slots);
      path.forEach(function (u) {
        const node = nodes.get(u);
        if (node) node.classList.add("chemin");
        const edge = u === start ? undefined : edgeOfArc.get(end.tree[u]);
        if (edge) edge.classList.add("chemin");
      });
    }
  }

  const panel = document.querySelector(".exercice-questions");
  const fallsForm = exercise ? panel.querySelector(".question-baisses") : null;
  const choiceBox = exercise ? panel.querySelector(".question-choix") : null;
  const inputs = exercise ? fallsForm.querySelectorAll("input[data-sommet]") : [];
  const verdict = exercise ? panel.querySelector(".verdict") : null;
  const score = exercise ? panel.querySelector(".score") : null;
  const again = exercise ? panel.querySelector("[data-recommencer]") : null;
  const boxOf = function (input) {
    return Number(input.getAttribute("data-sommet"));
  };

  // The questions of the exercise, its boxes, its verdict and its score.
  function renderExercise() {
    const asking = state.phase !== "";
    const q = asking ? passes[state.question].question : null;
    fallsForm.hidden = state.phase !== "baisses";
    choiceBox.hidden = state.phase !== "choix";
    if (state.phase === "baisses") fallsForm.querySelector(".consigne").textContent = q.baisses.consigne;
    if (state.phase === "choix") choiceBox.querySelector(".consigne").textContent = q.choix.consigne;
    inputs.forEach(function (input) {
      const v = boxOf(input);
      if (input.value !== state.boxes[v]) input.value = state.boxes[v];
      input.classList.toggle("faux", v === state.wrongBox);
    });
    verdict.hidden = state.verdict === null;
    if (state.verdict !== null) {
      verdict.textContent = state.verdict.text;
      verdict.classList.toggle("juste", state.verdict.good);
      verdict.classList.toggle("faux", !state.verdict.good);
    }
    score.hidden = asking;
    again.hidden = asking;
    if (!asking) {
      score.textContent =
        state.asked === 0
          ? said.fini
          : filled(state.right > 1 ? said.score : said.score_une, { justes: state.right, questions: state.asked });
    }
  }

  let scrolledTo = -1;
  // Draws the whole view from the state.
  function render() {
    const drawn = drawnView();
    paint(drawn.view, drawn.falls);
    rows.forEach(function (row) {
      const p = Number(row.getAttribute("data-etape"));
      fillRow(row, p, p <= state.pass);
      row.classList.toggle("courante", p === state.pass);
      row.classList.toggle("a-venir", p > state.pass);
      // The row of a list comes into view when its pass does.
      if (p === state.pass && row.tagName === "PRE" && scrolledTo !== p) row.scrollIntoView({ block: "nearest" });
    });
    scrolledTo = state.pass;
    if (shownNumber !== null) shownNumber.textContent = String(exercise && state.phase !== "" ? state.question : state.pass);
    // While the exercise asks a pass, the summary names that pass.
    const asked = exercise && state.phase !== "" ? passes[state.question].question : null;
    if (summary !== null) summary.textContent = asked !== null && asked.resume ? asked.resume : passes[state.pass].phrase;
    if (buttons.premiere) {
      buttons.premiere.disabled = buttons.precedente.disabled = state.pass === 0;
      buttons.derniere.disabled = buttons.suivante.disabled = state.pass === last;
    }
    renderEnd(state.pass === last);
    renderPath();
    if (exercise) renderExercise();
    const address = "#etape=" + state.pass + (state.selected >= 0 ? "&sommet=" + state.selected : "");
    if (window.location.hash !== address) history.replaceState(null, "", address);
  }

  function passInAddress() {
    const pass = /etape=(\d+)/.exec(window.location.hash);
    return pass ? Number(pass[1]) : 0;
  }

  function toPass(k) {
    state.pass = Math.max(0, Math.min(last, k));
  }

  function select(v) {
    state.selected = v >= 0 && v < n ? v : -1;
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

      onActivate(g, v, act);
    });
  }

  function demonstration() {
    const toggle = function (v) {
      select(v === state.selected ? -1 : v);
      render();
    };
    const moves = {
      premiere: function () {
        return 0;
      },
      precedente: function () {
        return state.pass - 1;
      },
      suivante: function () {
        return state.pass + 1;
      },
      derniere: function () {
        return last;
      },
    };
    Object.keys(buttons).forEach(function (name) {
      buttons[name].addEventListener("click", function () {
        toPass(moves[name]());
        render();
      });
    });
    const keys = { ArrowLeft: "precedente", ArrowRight: "suivante", Home: "premiere", End: "derniere" };
    document.addEventListener("keydown", function (event) {
      if (event.altKey || event.ctrlKey || event.metaKey || !(event.key in keys)) return;
      event.preventDefault();
      toPass(moves[keys[event.key]]());
      render();
    });
    onVertex(toggle);
    costRows.forEach(function (row) {
      onActivate(row, Number(row.getAttribute("data-sommet")), toggle);
    });
    const readAddress = function () {
      const vertex = /sommet=(\d+)/.exec(window.location.hash);
      toPass(passInAddress());
      select(vertex ? Number(vertex[1]) : -1);
      render();
    };
    window.addEventListener("hashchange", readAddress);
    document.querySelectorAll(".commandes").forEach(function (nav) {
      nav.hidden = false;
    });
    readAddress();
  }

  // The exercise: pass q asks the costs that fall when its vertex is
  // expanded, then the vertex chosen; each answer is checked at once against
  // the pass's question, and said right or, in the sentence the data gives,
  // why not.
  function practice() {
    const say = function (text, good) {
      state.verdict = { text: text, good: good };
    };
    const ask = function (q) {
      state.question = q;
      state.phase = "baisses";
      state.firstTry = true;
      state.pass = q - 1;
      state.boxes.fill("");
      state.wrongBox = -1;
    };
    const askChoice = function () {
      state.phase = "choix";
      state.firstTry = true;
    };
    const finish = function () {
      state.phase = "";
      state.pass = last;
    };
    // Counts the answer of the question at hand, right at the first try or not.
    const counted = function (good) {
      state.asked += 1;
      if (good && state.firstTry) state.right += 1;
    };
    const passDone = function () {
      if (state.question < last) ask(state.question + 1);
      else finish();
    };
    const wrong = function (text) {
      say(text, false);
      state.firstTry = false;
    };
    // After an answer, the keyboard and a screen reader go on to the next
    // question: its instruction, or the score at the end.
    const focusNext = function () {
      const next =
        state.phase === "choix"
          ? choiceBox.querySelector(".consigne")
          : state.phase === "baisses"
          ? fallsForm.querySelector(".consigne")
          : score;
      next.tabIndex = -1;
      next.focus();
    };

    // Why the costs typed are wrong, or null if they are right.
    const fallsFault = function (q, typed) {
      const offerOf = new Map();
      q.offres.forEach(function (o) {
        offerOf.set(o.sommet, o);
      });
      for (let i = 0; i < typed.length; ++i) {
        const o = offerOf.get(typed[i].v);
        if (o === undefined) return filled(said.sans_arc, vertexSlots({ sommet: typed[i].v, developpe: q.developpe }));
        if (!o.baisse) return o.faute;
      }
      for (let i = 0; i < typed.length; ++i) {
        const o = offerOf.get(typed[i].v);
        if (String(o.apres) !== typed[i].text) {
          const slots = vertexSlots({ sommet: o.sommet, developpe: q.developpe });
          slots.saisie = typed[i].text;
          return filled(said.mauvais_cout, slots);
        }
      }
      const missing = q.offres.filter(function (o) {
        return (
          o.baisse &&
          !typed.some(function (t) {
            return t.v === o.sommet;
          })
        );
      }).length;
      return missing > 0 ? q.baisses.manquent[missing - 1] : null;
    };

    fallsForm.addEventListener("submit", function (event) {
      event.preventDefault();
      if (state.phase !== "baisses") return;
      const typed = [];
      state.wrongBox = -1;
      inputs.forEach(function (input) {
        const v = boxOf(input);
        state.boxes[v] = input.value;
        const text = input.value.trim();
        if (text === "") return;
        // A sign as a description file takes it: "+4" is 4, "−4" and "-4" are -4.
        if (!/^[-−+]?[0-9]+$/.test(text)) {
          if (state.wrongBox < 0) state.wrongBox = v;
          return;
        }
        typed.push({ v: v, text: text.replace("−", "-").replace(/^\+/, "").replace(/^(-?)0+(?=[0-9])/, "$1").replace(/^-0$/, "0") });
      });
      const q = passes[state.question].question;
      const falling = q.offres.some(function (o) {
        return o.baisse;
      });
      // A typing slip, or a form sent empty where costs fall, is said and
      // not counted as a try.
      if (state.wrongBox >= 0) {
        say(filled(said.pas_un_cout, { saisie: state.boxes[state.wrongBox].trim() }), false);
      } else if (typed.length === 0 && falling && said.rien_tape) {
        say(said.rien_tape, false);
      } else {
        const fault = fallsFault(q, typed);
        if (fault !== null) {
          wrong(fault);
        } else {
          counted(true);
          say(q.baisses.juste, true);
          askChoice();
        }
      }
      render();
      if (state.phase !== "baisses") focusNext();
    });
    inputs.forEach(function (input) {
      input.addEventListener("input", function () {
        state.boxes[boxOf(input)] = input.value;
      });
    });

    // Why vertex c (-1: none) is not the one settled.
    const choiceFault = function (q, c) {
      if (c < 0) return said.aucun_sommet;
      const candidate = q.candidats.find(function (k) {
        return k.sommet === c;
      });
      if (candidate !== undefined) return candidate.faute;
      return filled(
        viewAt(state.question).cost[c] === null ? said.pas_encore_atteint : said.deja_fixe,
        vertexSlots({ sommet: c })
      );
    };

    const answerChoice = function (c) {
      if (state.phase !== "choix") return;
      const q = passes[state.question].question;
      const chosen = q.choisi === null ? -1 : q.choisi;
      if (c !== chosen) {
        wrong(choiceFault(q, c));
      } else {
        counted(true);
        say(q.choix.juste, true);
        passDone();
      }
      render();
      if (c === chosen) focusNext();
    };

    const showAnswer = function (which) {
      if (state.phase !== which) return;
      const q = passes[state.question].question;
      counted(false);
      say(q[which].reponse, false);
      if (which === "baisses") {
        q.offres.forEach(function (o) {
          if (o.baisse) state.boxes[o.sommet] = String(o.apres);
        });
        askChoice();
      } else {
        passDone();
      }
      render();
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
      if (state.phase === "choix") {
        answerChoice(v);
      } else if (state.phase === "baisses") {
        inputs.forEach(function (input) {
          if (boxOf(input) === v) input.focus();
        });
      } else {
        select(v === state.selected ? -1 : v);
        render();
      }
    });
    again.addEventListener("click", function () {
      state.asked = 0;
      state.right = 0;
      state.verdict = null;
      ask(1);
      render();
    });

    const begin = function () {
      const k = Math.min(last, passInAddress());
      state.verdict = null;
      if (k >= last) finish();
      else ask(k + 1);
      render();
    };
    window.addEventListener("hashchange", function () {
      if (passInAddress() !== state.pass) begin();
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

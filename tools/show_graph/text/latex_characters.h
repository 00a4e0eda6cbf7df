// Which LaTeX typesets a character beyond ASCII: pdflatex in a document as
// it comes, pdflatex with the T1 font encoding, or an engine that reads
// Unicode with fonts of its own.
#pragma once

// What a document needs for a text, from the least: each one typesets all
// that the ones before it do.
enum class latex_input : unsigned char {
  plain,    // pdflatex, in LaTeX's default font encoding (OT1)
  t1,       // pdflatex with \usepackage[T1]{fontenc}
  unicode,  // lualatex or xelatex, with fontspec and a font that has the characters
};

// latex_input_for()
//
// What a document needs to typeset the code point `c` as written in its
// UTF-8 input: plain for ASCII and for the characters that LaTeX's UTF-8
// input (utf8.def) sets up for OT1, T1 or TS1 and the default fonts have;
// t1 for those that need T1 (Þ, ŋ, ą, «, „...); unicode for any other (Greek,
// Cyrillic, CJK, combining marks...). The sets are those of TeX Live 2022,
// found by compiling each character that LaTeX sets up.
latex_input latex_input_for(char32_t c);

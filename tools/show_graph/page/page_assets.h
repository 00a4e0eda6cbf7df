// The style sheet and the script of the page that --html writes, kept in
// page/page.css and page/page.js and built into the program.
#pragma once

// The text of page/page.css.
const char* page_style();

// The text of page/page.js.
const char* page_script();

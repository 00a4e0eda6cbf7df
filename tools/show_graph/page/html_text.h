// Text put into an HTML page: in its markup, and in the JSON of a script.
#pragma once

#include <string>

// `text` as HTML shows it in an element or between the double quotes of an
// attribute: "&", "<", ">", '"' and "'" written as character references.
std::string html_escaped(const std::string& text);

// The JSON text `json` made safe inside a <script> element, which ends at
// the first "</script" whatever JSON means by it and treats "<!--" apart,
// and inside the markup around it: every "<", ">" and "&" is written as its
// escape "\u003c", "\u003e", "\u0026", the same character once parsed, and
// so are U+2028 and U+2029, which older scripts took for line ends (JSON
// has these characters inside its strings only).
std::string json_in_script(const std::string& json);

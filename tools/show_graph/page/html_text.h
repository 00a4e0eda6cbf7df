// Text put into an HTML page: in its markup, and in the JSON of a script.
#pragma once

#include <string>

// `text` as HTML shows it in an element or between the double quotes of an
// attribute: "&", "<", ">", '"' and "'" written as character references.
std::string html_escaped(const std::string& text);

// The JSON text `json` made safe inside a <script> element, which ends at
// the first "</script" whatever JSON means by it, and treats "<!--" apart:
// every "<" is written "\u003c", the same character once parsed (JSON has
// "<" inside its strings only).
std::string json_in_script(const std::string& json);

// `text` between the double quotes of a JSON string: '"', "\\" and the
// control characters escaped, the rest (UTF-8) as it is.
std::string json_text(const std::string& text);

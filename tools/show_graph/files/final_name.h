// The file a name leads to through its symbolic links.
#pragma once

#include <string>

// final_name()
//
// The name of the file that `file` leads to: `file` itself, or, where it is a
// symbolic link, the end of its chain of links, each one's target read
// relative to the folder of the link that holds it, whether the file at the
// end exists or not (a dangling link leads to the file it would make). The
// folders along the way are left to the system. After 40 links, as the
// system gives up, the name reached, which the system then refuses. On
// Windows, `file` itself.
std::string final_name(const std::string& file);

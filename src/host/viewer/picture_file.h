// The files that named pictures of a ZOZ document stand for. A printout names
// a picture relative to its own folder or to the installation's picture
// folders (the private data folder, DATA, EXEC/bitmaps, as the screen's
// pictures are found); a name that is absolute, carries a drive or climbs out
// with ".." names no picture, and neither does a file that a link puts outside
// those folders.
#pragma once

#include <string>

// The file of the picture name ('\' a folder separator, letter case as the
// screen's pictures take it), looked for in folder (the document's folder;
// empty: none) and then in the installation's picture folders; empty when the
// name is refused or found nowhere.
std::string Viewer_Picture_Path(const std::string& name, const std::string& folder);

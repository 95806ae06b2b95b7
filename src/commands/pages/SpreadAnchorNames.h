#pragma once
// The names of the anchors on a spread's pages: those placed in text and
// those of named objects, in the order the deleting command lists them.
#include <string>
#include <vector>

class Spread;

std::vector<std::wstring> SpreadAnchorNames(Spread* spread, bool textFirst);

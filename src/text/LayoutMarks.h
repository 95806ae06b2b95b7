#pragma once
// The marks the layouts of a document's text show: variable names, index
// marks and formatting marks (paragraph ends, tabs, spaces). The page view
// switches them through a hook the program sets at start-up, and hides them
// all while the document prints.

namespace Story {
class CRoot;
}

void ShowLayoutMarks(Story::CRoot& root, bool variables, bool index, bool formatting);

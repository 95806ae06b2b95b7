#pragma once
// Takes off a text frame what published HTML text cannot show, so that the
// frame publishes as text rather than as a picture of it: its effects, its
// rotation, its decoration (left on the page as a shape of its own), its
// border, its outline and see-through fills, and in its text what HTML text cannot show
// (HtmlTextFixVisitor). One undoable step; the frame's margins and columns
// stay as they are, since the published text keeps them.
#include <set>
#include <string>

class Frame;
class KendrelDoc;

// False (and no undo step) when the frame had nothing to take off.
bool MakeTextFrameHtmlCompatible(KendrelDoc* document, Frame* frame);

namespace Story {
class CStory;
}

// Whether web-form controls stand in the lines of the story; with
// detectOnly false they are taken out, in one undoable step (text pasted
// where controls cannot go).
bool FindOrRemoveWebObjects(KendrelDoc* document, Story::CStory& story, bool detectOnly);

class TableObject;

// The same for a table: its effects, rotation and see-through fill, the
// cells' look (TableHtmlLookCmd) and what HTML text cannot show in each
// cell's text, in one undoable step; false, and no step, when nothing was
// taken off.
bool MakeTableHtmlCompatible(KendrelDoc* document, TableObject* table);

// The same over the text of every cell of the table, row by row: detecting
// stops at the first cell that holds a control; a removal from every cell
// is one undoable step.
bool FindOrRemoveWebObjectsInTable(KendrelDoc* document, TableObject& table, bool detectOnly);

// Objects in the lines of the story whose HTML ids `taken` holds get new
// ids, in one undoable step (none when nothing clashes); `taken` then holds
// the story's ids too. The number renamed.
int RenameClashingIds(KendrelDoc* document, std::set<std::wstring>& taken, Story::CStory& story);

#pragma once
// HTML ids of page objects, made from the document's registry with the
// prefix of each object's kind.
#include <string>

class DrawObject;
class KendrelDoc;

// The next id of the object's prefix (the prefix's entry made when new).
std::wstring MakeUniqueHtmlId(KendrelDoc* document, const DrawObject* object);
// As MakeUniqueHtmlId, but a new prefix entry starts after the highest
// number that objects of the same kind already carry.
std::wstring MakeScannedHtmlId(KendrelDoc* document, const DrawObject* object);
// A new id stored as the object's id.
void AssignNewHtmlId(KendrelDoc* document, DrawObject* object);
// Gives the object a new id. (Form elements, which also rename their field,
// come with their own classes.)
void ResetObjectHtmlId(KendrelDoc* document, DrawObject* object, bool renameFormName);
// Every object of the document without an id gets one, in walk order.
void AssignMissingHtmlIds(KendrelDoc* document);

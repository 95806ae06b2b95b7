#pragma once
// Puts a new object in the place of an old one: the new one goes in
// directly above the old one and the old one is deleted, by an insertion and
// a deletion in the same undo step, which undo and redo themselves.
#include "commands/DocumentCmd.h"

class DrawObject;
class KendrelDoc;

class ReplaceObject : public DocumentCmd {
public:
    // The command takes the new object over until the insertion places it.
    ReplaceObject(KendrelDoc* document, DrawObject* oldObject, DrawObject* newObject, bool hint18 = true);
    ~ReplaceObject() override;

    void Do() override;
    void Undo() override {}
    void Redo() override {}

private:
    KendrelDoc* m_document;   // not owned
    DrawObject* m_old;        // not owned
    DrawObject* m_new;        // owned until placed
    bool m_hint18;
    bool m_placed = false;
};

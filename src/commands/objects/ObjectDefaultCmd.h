#pragma once
// Gives the document other defaults for new objects (typically the
// attributes of a chosen object); undo and redo swap the held settings with
// the document's.
#include "commands/DocumentCmd.h"

#include <memory>

class DrawObject;
class KendrelDoc;
class OCAttributesMgr;

class ObjectDefaultCmd : public DocumentCmd {
public:
    ObjectDefaultCmd(KendrelDoc* document, std::unique_ptr<OCAttributesMgr> settings);
    // The document's settings with the object's attributes written in.
    ObjectDefaultCmd(KendrelDoc* document, const DrawObject& object);
    ~ObjectDefaultCmd() override;
    std::wstring GetDescription(int) const override { return L"Update Object Default"; }
    void Do() override { Swap(); }
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

private:
    void Swap();

    KendrelDoc* m_document;
    std::unique_ptr<OCAttributesMgr> m_held;
};

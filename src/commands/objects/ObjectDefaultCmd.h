#pragma once
// Makes an object's attributes the defaults of new objects of its kind in the
// document's settings. Undo puts the settings back as they were.
#include "commands/DocumentCmd.h"

#include <memory>

class DrawObject;
class KendrelDoc;
class OCAttributesMgr;

class ObjectDefaultCmd : public DocumentCmd {
public:
    ObjectDefaultCmd(KendrelDoc* document, const DrawObject* object);
    ~ObjectDefaultCmd() override;
    std::wstring GetDescription(int) const override { return L"Update Object Default"; }
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    KendrelDoc* m_document;        // not owned
    const DrawObject* m_object;    // read once, by Do
    std::unique_ptr<OCAttributesMgr> m_before;
    std::unique_ptr<OCAttributesMgr> m_after;
};

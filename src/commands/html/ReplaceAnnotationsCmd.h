#pragma once
// Replaces the whole fragment list of one owner (a table cell's code).
#include "commands/DocumentCmd.h"
#include "web/export/code/HTMLAnnotationList.h"

class HTMLAnnotationListOwner;

class ReplaceAnnotationsCmd : public DocumentCmd {
public:
    ReplaceAnnotationsCmd(HTMLAnnotationListOwner* owner, const HTMLAnnotationList& list) : m_owner(owner), m_list(list) {}
    std::wstring GetDescription(int) const override { return L"Edit Object HTML"; }
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    HTMLAnnotationListOwner* m_owner; // not owned
    HTMLAnnotationList m_list;
};

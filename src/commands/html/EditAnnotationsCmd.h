#pragma once
// Sets code fragments on any owners at once. Each run exchanges the list
// with what the owners hold in those slots, an empty element standing for a
// slot without fragment, so undo also takes away fragments that were added.
#include "commands/DocumentCmd.h"
#include "web/export/code/HTMLAnnotationList.h"

class EditAnnotationsCmd : public DocumentCmd {
public:
    explicit EditAnnotationsCmd(const HTMLAnnotationList& list) : m_list(list) {}
    std::wstring GetDescription(int) const override { return L"Edit Document HTML"; }
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    HTMLAnnotationList m_list;
};

#pragma once
// "Edit Object File Resources": the files that an object's (or a page's)
// own HTML code uses, replaced as a whole list or one entry. The command
// holds what is not in place, so undo and redo are the same exchange.
#include "commands/DocumentCmd.h"
#include "platform/kernel/CRefCount.h"
#include "web/export/resources/ResourceOutputPairList.h"

class FileResource;
class HTMLAnnotationListOwner;

class EditObjectResourcesCmd : public DocumentCmd {
public:
    // The whole list (copied).
    EditObjectResourcesCmd(HTMLAnnotationListOwner* owner, const ResourceOutputPairList& list);
    // The file of one entry; an index outside the owner's list changes nothing.
    EditObjectResourcesCmd(HTMLAnnotationListOwner* owner, int index, FileResource* resource);
    std::wstring GetDescription(int) const override { return L"Edit Object File Resources"; }
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    void ExchangeList();
    void ExchangeEntry();

    HTMLAnnotationListOwner* m_owner; // not owned
    bool m_single;
    int m_index = -1;
    ResourceOutputPairList m_list;
    Kernel::CPtr<FileResource> m_resource;
};

#pragma once
// The undoable part of bringing a template's named colour schemes into a
// document: each scheme the target lacks is added, and one whose name is
// taken by a different scheme is added under "<name>_<n>". Not a command of
// its own: the template insertion runs it within its step.
#include "platform/kernel/CRefCount.h"

#include <vector>

class ColourScheme;
class KendrelDoc;

class CmdCopyDocumentSchemeTable {
public:
    CmdCopyDocumentSchemeTable(const KendrelDoc* source, KendrelDoc* target);
    virtual ~CmdCopyDocumentSchemeTable();

    void Copy();
    // Takes out the schemes the copy added.
    void Undo();
    // Puts them back at the end of the table.
    void Redo();

    const std::vector<Kernel::CPtr<ColourScheme>>& GetAdded() const { return m_added; }
    // Where a scheme of the name sits in the document's table; -1 when none does.
    static int IndexOfScheme(const KendrelDoc& document, const std::wstring& name);

private:
    const KendrelDoc* m_source;
    KendrelDoc* m_target;
    std::vector<Kernel::CPtr<ColourScheme>> m_added;
};

#pragma once
// Stores edited table formats into the document's collection and deletes
// others; every table of the document that uses an edited format takes the
// new version, and every table of a deleted format the default format of
// its kind (table or calendar), each through a format change of its own.
#include "commands/DocumentCmd.h"
#include "platform/common/OCGuid.h"
#include "platform/kernel/CRefCount.h"

#include <vector>

class KendrelDoc;
namespace Table {
class TableFormat;
}

class SaveTableFormatCmd : public DocumentCmd {
public:
    using Formats = std::vector<Kernel::CPtr<Table::TableFormat>>;

    // Both lists are taken over: the caller's are empty afterwards.
    SaveTableFormatCmd(KendrelDoc& document, Formats& toSave, std::vector<OCGuid>& toDelete);
    ~SaveTableFormatCmd() override;

    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    // Runs a format change on every table of the document whose format has the identifier.
    static void MoveTables(KendrelDoc& document, const OCGuid& from, const Table::TableFormat& to);

    KendrelDoc& m_document;
    Formats m_toSave;
    std::vector<OCGuid> m_added;
    std::vector<OCGuid> m_toDelete;
    Formats m_previous;
};

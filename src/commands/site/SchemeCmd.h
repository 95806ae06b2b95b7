#pragma once
// Gives the document another current colour scheme (name and colours);
// undo and redo swap the held scheme with the document's.
#include "commands/DocumentCmd.h"
#include "platform/kernel/CRefCount.h"

class ColourScheme;
class KendrelDoc;

class SchemeCmd : public DocumentCmd {
public:
    // The scheme is copied.
    SchemeCmd(KendrelDoc* document, const ColourScheme& scheme, std::wstring description = L"Set Colour Scheme");
    ~SchemeCmd() override;
    std::wstring GetDescription(int) const override { return m_description; }
    void Do() override { Swap(); }
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

    // The document's current scheme; null when it has none.
    static ColourScheme* CurrentScheme(const KendrelDoc& document);

private:
    void Swap();

    Kernel::CPtr<ColourScheme> m_held; // null: the document had no scheme
    KendrelDoc* m_document;
    std::wstring m_description;
};

#pragma once
// Gives the document other display names for its scheme colours; undo and
// redo swap them. The views show no names, so no hint goes out.
#include "commands/DocumentCmd.h"

#include <vector>

class KendrelDoc;

class SchemeColourNamesCmd : public DocumentCmd {
public:
    SchemeColourNamesCmd(KendrelDoc* document, std::vector<std::wstring> names)
        : m_document(document), m_names(std::move(names))
    {
    }
    std::wstring GetDescription(int) const override { return L"Edit Document Scheme Colour Names"; }
    void Do() override { Swap(); }
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

private:
    void Swap();

    KendrelDoc* m_document;
    std::vector<std::wstring> m_names;
};

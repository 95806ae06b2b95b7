#pragma once
// The page size of one spread (one web page or one master page), apart
// from the document's default. Every run exchanges the held size with the
// spread's.
#include "commands/DocumentCmd.h"

#include <cstdint>

class KendrelDoc;
class Spread;

class ChangePageSizeCmd : public DocumentCmd {
public:
    ChangePageSizeCmd(KendrelDoc* document, Spread* spread, int32_t width, int32_t height);
    std::wstring GetDescription(int) const override { return L"Changed Page Size"; }
    void Do() override { Swap(); }
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

protected:
    virtual void Swap();

private:
    KendrelDoc* m_document; // not owned
    Spread* m_spread;       // not owned
    int32_t m_width;
    int32_t m_height;
    bool m_landscape = false;
};

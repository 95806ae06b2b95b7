#pragma once
// Moves one grid guide of a layout (kind 0), replaces the default layout's
// guides (kind 1) or stands for their deletion (kind 2, which only refreshes
// the views). Undo and redo of a replacement swap between the two default
// layouts and give every page back the guides it held.
#include "commands/DocumentCmd.h"
#include "document/Layout.h"

#include <memory>
#include <vector>

class KendrelDoc;
class Page;

class CGridGuideCmd : public DocumentCmd {
public:
    enum Kind : int { kMove = 0, kReplace = 1, kDelete = 2 };

    struct Entry {
        bool column = true;
        int32_t x = 0;
        int32_t y = 0;
        int32_t gap = 0;
        Page* page = nullptr; // none: the document model's layout
    };

    // A move is built with exactly one entry.
    CGridGuideCmd(KendrelDoc* document, int kind, int guideIndex, std::vector<Entry> entries);

    std::wstring GetDescription(int) const override;
    void Do() override { Redo(); }
    void Undo() override;
    void Redo() override;

private:
    Layout LayoutOf(const Page* page) const;
    void StoreLayout(Page* page, const Layout& layout) const;
    void SetGuideCoordinate(int32_t value);
    void Refresh() const;

    std::vector<Entry> m_entries;
    KendrelDoc* m_document; // not owned
    int m_kind;
    int m_guideIndex;
    std::vector<Entry> m_pageGuides;
    int32_t m_savedValue = 0;
    std::unique_ptr<Layout> m_savedLayout;
};

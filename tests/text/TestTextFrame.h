#pragma once
// Test frames for the text layouts.

#include "platform/story/CColumn.h"
#include "text/FrameLayout.h"
#include "text/TextStoryFactory.h"

#include <map>
#include <string>
#include <vector>

// A frame of the page objects as far as its layout reads it: columns side
// by side in its own box, and a log of what it was told.
class TestFrame : public ITextFrame {
public:
    TestFrame(int left, int columns, int savedIndex = -1) : m_savedIndex(savedIndex)
    {
        for (int c = 0; c < columns; ++c) {
            Kernel::CPtr<Story::CColumn> column = GetTextStoryFactory()->NewColumn();
            column->SetArea(CRect(left + c * 110, 0, left + c * 110 + 100, 60));
            m_columns.push_back(column);
        }
    }
    FrameLayout* GetFrameLayout() const override { return m_layout; }
    void SetFrameLayout(FrameLayout* layout) override { m_layout = layout; }
    void OnAddedToLayout() override
    {
        // After the last column of the frame before this one.
        const int index = m_layout->IndexOfFrame(this);
        size_t at = 0;
        for (int f = index - 1; f >= 0 && at == 0; --f)
            for (size_t c = 0; c < m_layout->GetColumnCount(); ++c)
                if (m_layout->GetFrame(f)->HoldsBodyColumn(*m_layout->GetColumn(c)))
                    at = c + 1;
        for (const auto& column : m_columns)
            m_layout->InsertColumn(at++, column.get());
    }
    void OnRemovingFromLayout() override
    {
        for (const auto& column : m_columns)
            m_layout->RemoveColumn(column.get());
    }
    void OnLayoutDestroyed() override { log.push_back("layout gone"); }
    bool HoldsBodyColumn(const Story::CColumn& column) const override
    {
        for (const auto& c : m_columns)
            if (c.get() == &column)
                return true;
        return false;
    }
    bool HoldsNoteColumn(const Story::CColumn&) const override { return false; }
    int GetSavedFrameIndex() const override { return m_savedIndex; }
    int GetContinuedFrameType() const override { return continued; }
    void OnColumnStarted(Story::CColumn& c) override { log.push_back("start " + Name(c)); }
    void OnColumnFinished(Story::CColumn& c) override { log.push_back("finish " + Name(c)); }
    void OnColumnComposed(Story::CColumn& c) override { log.push_back("composed " + Name(c)); }
    void OnTextUncomposed() override { log.push_back("uncomposed"); }
    const void* GetTextObject() const override { return object; }
    const void* GetSpread() const override { return spread; }
    O2DLtGeneral GetWorldTransform() const override { return world; }
    bool IsAnchoredInText() const override { return anchored; }
    // The page the frame tells fields of: its number and its information by kind (none when empty).
    bool GetColumnInfo(Story::CLayout::ColumnInfo what, int kind, std::wstring& text) const override
    {
        if (what == Story::CLayout::kPageNumberInfo && !pageNumber.empty())
            text = pageNumber;
        else if (what == Story::CLayout::kPageInfo && pageInfo.count(kind))
            text = pageInfo.at(kind);
        else
            return false;
        return true;
    }
    bool TakeOutOfTree() override
    {
        // Out of the tree, a frame leaves its chain (its connection's capture).
        log.push_back("taken out");
        if (m_layout)
            m_layout->RemoveFrame(this);
        return true;
    }

    Story::CColumn& Column(size_t i) const { return *m_columns[i]; }
    std::string Name(const Story::CColumn& c) const
    {
        for (size_t i = 0; i < m_columns.size(); ++i)
            if (m_columns[i].get() == &c)
                return std::to_string(i);
        return "?";
    }

    std::vector<std::string> log;
    int continued = 0;
    const void* object = this;
    const void* spread = nullptr;
    O2DLtGeneral world;
    bool anchored = false;
    std::wstring pageNumber;
    std::map<int, std::wstring> pageInfo;

private:
    FrameLayout* m_layout = nullptr;
    std::vector<Kernel::CPtr<Story::CColumn>> m_columns;
    int m_savedIndex;
};

#pragma once
// Pastes tab-separated text (the clipboard's, or the text given) into a
// table from the selection's first cell on. When the data does not fit,
// the caller's question decides whether the table grows to take it (no
// question: it grows); declining pastes what fits. Undo puts back both the
// cells and the table's size.
#include "commands/tables/TableSelectionCmd.h"

#include <functional>
#include <optional>
#include <string>

class TablePasteCmd : public TableSelectionCmd {
public:
    using AskExpand = std::function<bool()>;
    static constexpr const wchar_t* kExpandQuestion =
        L"The clipboard contents will not fit in the table.  Do you want to expand the table?";

    explicit TablePasteCmd(bool keepFormatting, std::optional<std::wstring> data = std::nullopt,
                           AskExpand askExpand = nullptr)
        : m_data(std::move(data)), m_askExpand(std::move(askExpand)), m_keepFormatting(keepFormatting)
    {
    }

    std::wstring GetDescription(int) const override
    {
        return m_keepFormatting ? L"Paste Cell Text & Formatting" : L"Paste Cell Text";
    }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    // Grows (and unless `growOnly` shrinks) the table to columns x rows;
    // the insertions and deletions are this command's, not steps of their own.
    void ResizeTableTo(int columns, int rows, bool growOnly);
    // Back to the kept size, keeping the size it had.
    void SwapSize();

    std::optional<std::wstring> m_data;
    AskExpand m_askExpand;
    bool m_keepFormatting;
    std::optional<std::pair<int, int>> m_savedSize;
};

// Hundreds of random table commands on one table, then all undone: the
// document saves as it did at the start, after each undo as it did at that
// step; all redone, it saves as it did at the end.
#include "TableCmdDoc.h"

#include "../SameSaved.h"
#include "commands/tables/ChangeTableFormatCmd.h"
#include "commands/tables/TableAutoFillCmd.h"
#include "commands/tables/TableAutofitCellsCmd.h"
#include "commands/tables/TableCellDesignationCmd.h"
#include "commands/tables/TableCellVAlignCmd.h"
#include "commands/tables/TableClearCmd.h"
#include "commands/tables/TableDeleteColsCmd.h"
#include "commands/tables/TableDeleteRowsCmd.h"
#include "commands/tables/TableDistributeCellsCmd.h"
#include "commands/tables/TableFillCmd.h"
#include "commands/tables/TableFormatCmd.h"
#include "commands/tables/TableFormatMarginsCmd.h"
#include "commands/tables/TableInsertColsCmd.h"
#include "commands/tables/TableInsertRowsCmd.h"
#include "commands/tables/TableMergeCellsCmd.h"
#include "commands/tables/TablePasteCmd.h"
#include "commands/tables/TableResizeCellsCmd.h"
#include "commands/tables/TableResizeRangeCmd.h"
#include "commands/tables/TableSetCellCmd.h"
#include "commands/tables/TableSortCmd.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/table/TableFormat.h"

#include <random>

using namespace vt::test;
using Table::CRange;

namespace {

class TableRandomEditor {
public:
    static constexpr int kKinds = 20;

    TableRandomEditor(TableCmdDoc& d, unsigned seed) : m_d(d), m_random(seed) {}

    // One command of a random kind on random cells; the kind.
    int Step()
    {
        const int kind = Pick(0, kKinds - 1);
        const CRange range = RandomRange();
        m_d.RunOn(range, Make(kind, range));
        return kind;
    }

private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
    CRange RandomRange()
    {
        const int x0 = Pick(0, m_d.Cells().GetLimX() - 1);
        const int y0 = Pick(0, m_d.Cells().GetLimY() - 1);
        return CRange(x0, y0, Pick(x0 + 1, m_d.Cells().GetLimX()), Pick(y0 + 1, m_d.Cells().GetLimY()));
    }

    Kernel::CPtr<SelectionCmd> Make(int kind, const CRange& range)
    {
        static const OrvelGDI::CFillSolid blue{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(0, 0, 200))};
        static const OrvelGDI::CLineStyleSolid line(1500);
        const bool flag = Pick(0, 1) == 1;
        const int count = Pick(1, 2);
        switch (kind) {
        case 0:
            return Kernel::CPtr<SelectionCmd>(new TableMergeCellsCmd(flag));
        case 1:
            return Kernel::CPtr<SelectionCmd>(new TableCellVAlignCmd(Pick(0, 2)));
        case 2:
            return Kernel::CPtr<SelectionCmd>(new TableCellDesignationCmd(Pick(0, 9)));
        case 3:
            return Kernel::CPtr<SelectionCmd>(new TableResizeRangeCmd(flag, Pick(20000, 90000)));
        case 4:
            return Kernel::CPtr<SelectionCmd>(new TableDistributeCellsCmd(flag));
        case 5:
            return Kernel::CPtr<SelectionCmd>(new TableAutofitCellsCmd(flag));
        case 6: {
            const int lim = flag ? m_d.Cells().GetLimX() : m_d.Cells().GetLimY();
            const int index = Pick(1, lim);
            const int pos = flag ? m_d.Cells().GetPosX(index) : m_d.Cells().GetPosY(index);
            return Kernel::CPtr<SelectionCmd>(new TableResizeCellsCmd(flag, index, pos + Pick(-8000, 8000), Pick(0, 1) == 1));
        }
        case 7:
            return Kernel::CPtr<SelectionCmd>(new TableInsertColsCmd(count, -1, flag));
        case 8:
            return Kernel::CPtr<SelectionCmd>(new TableInsertRowsCmd(count, -1, flag));
        case 9:
            return Kernel::CPtr<SelectionCmd>(new TableDeleteColsCmd(-1));
        case 10:
            return Kernel::CPtr<SelectionCmd>(new TableDeleteRowsCmd(-1));
        case 11:
            return Kernel::CPtr<SelectionCmd>(new TableClearCmd(flag));
        case 12:
            return Kernel::CPtr<SelectionCmd>(new TableFillCmd(flag));
        case 13: {
            Kernel::CPtr<Table::CCell> edited = m_d.Cells().GetCell(range.x0, range.y0)->Clone();
            edited->SetText(L"edit " + std::to_wstring(Pick(0, 99)));
            return Kernel::CPtr<SelectionCmd>(new TableSetCellCmd(edited));
        }
        case 14:
            if (Pick(0, 3) == 0)
                return Kernel::CPtr<SelectionCmd>(TableFormatCmd::ForHtmlText(flag));
            return flag ? Kernel::CPtr<SelectionCmd>(new TableFormatCmd(CRange(), &blue))
                        : Kernel::CPtr<SelectionCmd>(new TableFormatCmd(range, &blue, &line));
        case 15:
            return Kernel::CPtr<SelectionCmd>(
                new TableFormatMarginsCmd(range, CRect(Pick(0, 9000), Pick(0, 9000), Pick(0, 9000), Pick(0, 9000)), Pick(0, 255)));
        case 16: {
            Table::TableFormat format(L"Random");
            Table::CellFormat all(L"all");
            all.SetVAlign(Pick(0, 2));
            all.SetFill(&blue);
            format.AddDesFormat(all);
            format.SetFormatFromDesignation(0, 0);
            return flag ? Kernel::CPtr<SelectionCmd>(new ChangeTableFormatCmd(&format, Pick(0, 1)))
                        : Kernel::CPtr<SelectionCmd>(ChangeTableFormatCmd::ForBinding(Pick(0, 1)));
        }
        case 17:
            return Kernel::CPtr<SelectionCmd>(new TablePasteCmd(flag, std::wstring(L"1\t2\t3\n4\t5\t6\n"), [this] {
                return Pick(0, 1) == 1;
            }));
        case 18: {
            const CRange target = flag ? CRange(range.x0, range.y0, range.x1, m_d.Cells().GetLimY())
                                       : CRange(range.x0, range.y0, m_d.Cells().GetLimX(), range.y1);
            return Kernel::CPtr<SelectionCmd>(new TableAutoFillCmd(target, Pick(0, 1) == 1));
        }
        default: {
            TableSortSettings settings;
            settings.byColumns = flag;
            settings.keys[0] = Pick(0, (flag ? m_d.Cells().GetLimX() : m_d.Cells().GetLimY()) - 1);
            settings.ascending[0] = Pick(0, 1) == 1;
            return Kernel::CPtr<SelectionCmd>(new TableSortCmd(settings));
        }
        }
    }

    TableCmdDoc& m_d;
    std::mt19937 m_random;
};

} // namespace

TEST(TableRandomEdits, EveryCommandUndoneGivesBackTheTableAndRedoneGivesItAgain)
{
    for (const unsigned seed : {20261218u, 3u, 5u, 25u}) {
        SCOPED_TRACE(seed);
        TableCmdDoc d(4, 4);
        TableRandomEditor editor(d, seed);
        std::vector<std::string> saved{d.Saved()};
        std::vector<int> kinds;
        for (int i = 0; i < 120; ++i) {
            kinds.push_back(editor.Step());
            saved.push_back(d.Saved());
        }
        for (int i = static_cast<int>(kinds.size()); i > 0; --i) {
            ASSERT_TRUE(d.Stack().Undo());
            ASSERT_TRUE(SameSaved(d.Saved(), saved[static_cast<size_t>(i - 1)]))
                << "undo of step " << i - 1 << " kind " << kinds[static_cast<size_t>(i - 1)];
        }
        for (size_t i = 0; i < kinds.size(); ++i) {
            ASSERT_TRUE(d.Stack().Redo());
            ASSERT_TRUE(SameSaved(d.Saved(), saved[i + 1])) << "redo of step " << i << " kind " << kinds[i];
        }
    }
}

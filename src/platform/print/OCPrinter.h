#pragma once
// The printer as the paginators see it: paper size, unprintable margins and
// the paper's orientation, which a paginator may turn.
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"

class OCPrinter {
public:
    OCPrinter() = default;
    OCPrinter(CSize paper, CRect margins) : m_paper(paper), m_margins(margins) {}

    CSize GetPaperSize() const { return m_paper; }
    // Unprintable widths at the left, top, right and bottom.
    CRect GetMargins() const { return m_margins; }
    CRect GetPrintableRect() const
    {
        return CRect(m_margins.left, m_margins.top, m_paper.cx - m_margins.right, m_paper.cy - m_margins.bottom);
    }
    // A quarter turn of the paper: its sides and margins go round with it.
    void SwapOrientation()
    {
        m_paper = CSize(m_paper.cy, m_paper.cx);
        m_margins = CRect(m_margins.top, m_margins.right, m_margins.bottom, m_margins.left);
    }

private:
    CSize m_paper{612000, 792000}; // US Letter
    CRect m_margins;
};

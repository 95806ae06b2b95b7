#pragma once
// The undo record of a text frame: in full capture it also keeps the column
// count, gap, text wrap, alignment, padding and every column's rectangle,
// and puts them back after the common placement.
#include "objects/ObjectPosition.h"

#include <vector>

class Frame;

class FrameObjectPosition : public ObjectPosition {
public:
    FrameObjectPosition(Frame* frame, bool withAppearance);

    void Apply(bool refresh) override;

protected:
    Frame* GetFrame() const { return m_frame; }

private:
    Frame* m_frame;
    int m_columnCount = 1;
    int32_t m_gap = 0;
    bool m_textWrap = true;
    int m_vAlign = 0;
    CRect m_padding;
    std::vector<CRect> m_columns;
};

#pragma once
// Settings of one kind of note (0 footnotes, 1 endnotes): the style the
// notes are numbered in and the rule drawn between the text and the first
// note. Shared by reference count and not changed once shared: a change is
// made on a copy.

#include "platform/kernel/CRefCount.h"
#include "platform/story/CLineAtt.h"
#include "platform/story/CNumberFormatter.h"

class CArchive;
class IClassProperty;

namespace Story {

class CNoteAtts : public Kernel::CRefCount {
public:
    static constexpr int kFootnote = 0;
    static constexpr int kEndnote = 1;

    // Footnotes are numbered 1, 2, 3; endnotes i, ii, iii.
    explicit CNoteAtts(int noteType)
        : m_noteType(noteType), m_numberStyle(noteType == kEndnote ? NumberFormat::kLowerRoman : NumberFormat::kArabic)
    {
    }
    CNoteAtts(const CNoteAtts& other)
        : Kernel::CRefCount(), m_noteType(other.m_noteType), m_numberStyle(other.m_numberStyle),
          m_initialLine(other.m_initialLine)
    {
    }
    CNoteAtts& operator=(const CNoteAtts&) = delete;

    int GetNoteType() const { return m_noteType; }
    int GetNumberStyle() const { return m_numberStyle; }
    // A style outside the number styles is refused.
    bool SetNumberStyle(int style);
    // The separator above the notes; null for none.
    const CLineAtt* GetInitialLine() const { return m_initialLine.get(); }
    void SetInitialLine(const CLineAtt* line) { m_initialLine.reset(line); }

    // Same kind, number style and an equal separator (or none on both sides).
    bool IsEqual(const CNoteAtts& other) const;

    // Type, number style and the separator object (when there is one).
    // Reading refuses an unknown type or number style (CArchiveException)
    // or, in the property form, returns false for them.
    void Serialize(CArchive& ar);
    // "Type", "NumberStyle" and a "Separator" child.
    bool GetProperties(IClassProperty* node) const;
    bool SetProperties(IClassProperty* node);

private:
    int m_noteType;
    int m_numberStyle;
    Kernel::CPtr<const CLineAtt> m_initialLine;
};

} // namespace Story

#pragma once
// A note's reference in text (a footnote or endnote mark): one character
// that shows the note's mark (its custom mark, or its number in the note
// type's number style) and owns the note's body, a story of its own that the
// note layouts show. The body knows its note (CStory::GetNoteGlyph).

#include "platform/story/CGlyphField.h"
#include "platform/story/CNumberFormatter.h"
#include "platform/kernel/CRefCount.h"

#include <string>

namespace Story {

class CStory;

class CGlyphNote : public CGlyphField {
public:
    static constexpr char kClassName[] = "Story::CGlyphNote";

    // The body must not be the body of another note; null gives an empty one.
    CGlyphNote(int noteType, CStory* body);
    ~CGlyphNote() override;

    int GetNoteType() const { return m_noteType; }
    void SetNoteType(int noteType) { m_noteType = noteType; }
    CStory* GetBody() const { return m_body.get(); }
    const std::wstring& GetCustomMark() const { return m_customMark; }
    void SetCustomMark(std::wstring mark) { m_customMark = std::move(mark); }
    // Set when the notes of a story are numbered; 1 until then.
    int GetNumber() const { return m_number; }
    void SetNumber(int number) { m_number = number; }
    void SetNumberStyle(int style) { m_numberStyle = style; }
    // The custom mark when there is one, else the number in the note style.
    std::wstring GetExpandText() const;
    std::wstring Expand() const override { return GetExpandText(); }

    // "Type", "Mark", "Number", "Style" and the body as a "Body" child.
    std::string GetStoredClassName() const override { return kClassName; }
    bool WriteProperties(IClassProperty* node) const override;
    // False when the body does not read.
    bool ReadProperties(IClassProperty* node) override;

private:
    int m_noteType;
    Kernel::CPtr<CStory> m_body;
    std::wstring m_customMark;
    int m_number = 1;
    int m_numberStyle = NumberFormat::kArabic;
};

} // namespace Story

#pragma once
// The document's text defaults: eight settings (frame, shaped frame, table
// and artistic text, left to right, then the same right to left), each a
// paragraph change and a character change. The document's settings live
// above the text, so the application sets the store at start-up; without
// one the text commands leave the defaults alone.
#include "platform/kernel/CRefCount.h"

#include <memory>

class KendrelDoc;
namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
} // namespace Story

class TextDefaultsStore {
public:
    static constexpr int kCount = 8;

    virtual ~TextDefaultsStore() = default;
    // False (both left null) when the document has no such setting.
    virtual bool Read(KendrelDoc& document, int index, Kernel::CPtr<const Story::CParaAttsDelta>& para,
                      Kernel::CPtr<const Story::CGlyphAttsDelta>& glyph) = 0;
    // Either change may be null.
    virtual void Write(KendrelDoc& document, int index, const Story::CParaAttsDelta* para,
                       const Story::CGlyphAttsDelta* glyph) = 0;

    static void Set(std::unique_ptr<TextDefaultsStore> store);
    static TextDefaultsStore* Get();
};

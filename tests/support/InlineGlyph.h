#pragma once
// A story's glyph holding an object inline, for tests of what treats such
// objects apart; it lives on the test's stack and counts nothing.
#include "objects/IInlineHolder.h"

namespace vt::test {

class InlineGlyph : public IInlineHolder {
public:
    KendrelDoc* GetTextDocument() override { return nullptr; }
    void SetObject(DrawObject* object) override { m_object = object; }
    DrawObject* GetObject() const override { return m_object; }
    void RemoveFromStory() override {}
    void AddRef() override {}
    void Release() override {}

private:
    DrawObject* m_object = nullptr;
};

} // namespace vt::test

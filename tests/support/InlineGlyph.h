#pragma once
// A story's glyph holding an object inline, for tests of what treats such
// objects apart; it lives on the test's stack and counts nothing. Given a
// document, it places the object in that document's text.
#include "objects/IInlineHolder.h"

namespace vt::test {

class InlineGlyph : public IInlineHolder {
public:
    explicit InlineGlyph(KendrelDoc* document = nullptr) : m_document(document) {}
    KendrelDoc* GetTextDocument() override { return m_document; }
    void SetObject(DrawObject* object) override { m_object = object; }
    DrawObject* GetObject() const override { return m_object; }
    void RemoveFromStory() override {}
    void AddRef() override {}
    void Release() override {}

private:
    KendrelDoc* m_document;
    DrawObject* m_object = nullptr;
};

} // namespace vt::test

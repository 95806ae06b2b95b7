#pragma once
// "Convert to Curves" for one object: every curve its shape draws becomes a
// plain curve object with that curve's own fill, transparency and line, all
// in a group when there are several, looking as the object did. The command
// accepts it on each selected object (no tree walk) and puts the result in
// the object's place. A group converts to nothing of its own.
#include "document/Selection.h"
#include "visitors/Visitor.h"

#include <memory>

class ConvertToCurvesVisitor : public Visitor {
public:
    explicit ConvertToCurvesVisitor(KendrelDoc* document);
    ~ConvertToCurvesVisitor() override;

    // The object made (a curve or a group of curves), not in the document.
    Selection& GetResult() { return m_result; }
    // Hands it over; null when nothing was made.
    std::unique_ptr<DrawObject> TakeResult();

    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitGroupObject(Visited<GroupObject> group) override;
    // As any object; the text's own children are skipped in a walk.
    int VisitTextObject(Visited<TextObject> text) override;

private:
    KendrelDoc* m_document;
    Selection m_result;
    std::unique_ptr<DrawObject> m_made;
};

#include "document/Layer.h"
#include "document/LogoSpread.h"
#include "document/PasteboardSpread.h"
#include "document/Spread.h"
#include "objects/decoration/DecorationObject.h"
#include "visitors/Visitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Notes the first class operation an object's Accept reached.
class Dispatch : public Visitor {
public:
    Dispatch() : Visitor(0, true) {}
    std::string first;

    int VisitDrawObject(Visited<DrawObject> o) override
    {
        return Note("DrawObject", [&] { return Visitor::VisitDrawObject(o); });
    }
    int VisitSpread(Visited<Spread> o) override { return Note("Spread", [&] { return Visitor::VisitSpread(o); }); }
    int VisitLayer(Visited<Layer> o) override { return Note("Layer", [&] { return Visitor::VisitLayer(o); }); }

private:
    template <class Base>
    int Note(const char* what, Base base)
    {
        if (first.empty())
            first = what;
        return base();
    }
};

TEST(DocumentClassDispatch, SpreadKindsReachVisitSpreadAndLayersNeverTheGenericVisit)
{
    struct Case {
        const char* label;
        std::unique_ptr<DrawObject> object;
        const char* first;
    };
    Case cases[] = {
        {"spread", std::make_unique<Spread>(), "Spread"},
        {"pasteboard", std::make_unique<PasteboardSpread>(), "Spread"},
        {"logo spread", std::make_unique<LogoSpread>(), "Spread"},
        {"decoration", std::make_unique<DecorationObject>(), "DrawObject"},
        {"layer", std::make_unique<Layer>(), "Layer"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.label);
        Dispatch v;
        EXPECT_EQ(c.object->Accept(&v), WALK_CONTINUE);
        EXPECT_EQ(v.first, c.first);
        EXPECT_EQ(c.object->Accept(nullptr), WALK_STOP);
    }

    // A layer's default visit never falls through to the generic one; a
    // spread's does.
    class GenericOnly : public Visitor {
    public:
        GenericOnly() : Visitor(0, true) {}
        int generic = 0;
        int VisitDrawObject(Visited<DrawObject>) override { return ++generic, WALK_STOP; }
    } generic;
    Layer layer;
    EXPECT_EQ(layer.Accept(&generic), WALK_CONTINUE);
    EXPECT_EQ(generic.generic, 0);
    Spread spread;
    EXPECT_EQ(spread.Accept(&generic), WALK_STOP);
    EXPECT_EQ(generic.generic, 1);
}

} // namespace

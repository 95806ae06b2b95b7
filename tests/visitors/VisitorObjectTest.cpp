#include "objects/DrawObject.h"
#include "visitors/Visitor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The defaults read the object as a draw object (its menu options), so the
// chains are run on one.
class Leaf : public DrawObject {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Leaf>(*this); }
};

// Notes which of the general operations an object reached, and answers a
// chosen code from VisitDrawObject.
class ChainProbe : public Visitor {
public:
    explicit ChainProbe(uint32_t flags = 0) : Visitor(flags, true) {}
    std::string path;
    int drawResult = WALK_CONTINUE;

    int VisitObject(Tree*) override { return Note("Object", WALK_CONTINUE); }
    int VisitDrawObject(Visited<DrawObject> o) override
    {
        Note("DrawObject", 0);
        VisitorObject::VisitDrawObject(o);
        return drawResult;
    }
    int VisitTextObject(Visited<TextObject> o) override
    {
        Note("TextObject", 0);
        return VisitorObject::VisitTextObject(o);
    }
    int VisitPictureObject(Visited<PictureObject> o) override
    {
        Note("PictureObject", 0);
        return VisitorObject::VisitPictureObject(o);
    }
    int VisitSocialNetworkingObject(Visited<SocialNetworkingObject> o) override
    {
        Note("SocialNetworkingObject", 0);
        return VisitorObject::VisitSocialNetworkingObject(o);
    }
    int VisitWebFormBaseObject(Visited<WebFormBaseObject> o) override
    {
        Note("WebFormBaseObject", 0);
        return VisitorObject::VisitWebFormBaseObject(o);
    }
    int VisitInnerSpread(Visited<InnerSpread> o) override
    {
        Note("InnerSpread", 0);
        return VisitorObject::VisitInnerSpread(o);
    }

private:
    int Note(const char* what, int r)
    {
        path += (path.empty() ? "" : ">") + std::string(what);
        return r;
    }
};

template <class T>
Visited<T> As(Tree& node)
{
    return Visited<T>::FromNode(&node);
}

using Call = std::function<int(ChainProbe&, Tree&)>;

struct ChainCase {
    const char* label;
    Call call;
    const char* path;
};

TEST(VisitorDefaults, ChainsEndInTheGeneralOperations)
{
    const ChainCase cases[] = {
        {"frame", [](ChainProbe& v, Tree& n) { return v.VisitFrame(As<Frame>(n)); },
         "TextObject>DrawObject>Object"},
        {"curve frame", [](ChainProbe& v, Tree& n) { return v.VisitCurveFrame(As<CurveFrame>(n)); },
         "TextObject>DrawObject>Object"},
        {"path text", [](ChainProbe& v, Tree& n) { return v.VisitPathTextObject(As<PathTextObject>(n)); },
         "TextObject>DrawObject>Object"},
        {"calendar table",
         [](ChainProbe& v, Tree& n) { return v.VisitCalendarTableObject(As<CalendarTableObject>(n)); },
         "TextObject>DrawObject>Object"},
        {"chart", [](ChainProbe& v, Tree& n) { return v.VisitChartObject(As<ChartObject>(n)); },
         "DrawObject>Object"},
        {"bitmap", [](ChainProbe& v, Tree& n) { return v.VisitBitmapObject(As<BitmapObject>(n)); },
         "PictureObject>DrawObject>Object"},
        {"own-format metafile",
         [](ChainProbe& v, Tree& n) { return v.VisitSMetaFileObject(As<OMetaFileObject>(n)); },
         "PictureObject>DrawObject>Object"},
        {"e-commerce bitmap button",
         [](ChainProbe& v, Tree& n) { return v.VisitECommBitmapButtonObject(As<ECommBitmapButtonObject>(n)); },
         "PictureObject>DrawObject>Object"},
        {"twitter search feed",
         [](ChainProbe& v, Tree& n) { return v.VisitTwitterSearchFeedObject(As<TwitterSearchFeedObject>(n)); },
         "SocialNetworkingObject>DrawObject>Object"},
        {"web form edit", [](ChainProbe& v, Tree& n) { return v.VisitWebFormEditObject(As<WebFormEditObject>(n)); },
         "WebFormBaseObject>DrawObject>Object"},
        {"e-commerce merge form",
         [](ChainProbe& v, Tree& n) { return v.VisitECommMergeForm(As<ECommMergeForm>(n)); },
         "InnerSpread>DrawObject>Object"},
        {"site search", [](ChainProbe& v, Tree& n) { return v.VisitSiteSearchObject(As<SiteSearchObject>(n)); },
         "DrawObject>Object"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.label);
        Leaf node;
        ChainProbe v;
        EXPECT_EQ(tc.call(v, node), WALK_CONTINUE);
        EXPECT_EQ(v.path, tc.path);
    }
}

struct ResultCase {
    const char* label;
    Call call;
    uint32_t flags;
    int drawResult;
    int expected;
};

TEST(VisitorDefaults, ContainersWalkedOnlyOnRequest)
{
    const Call navBar = [](ChainProbe& v, Tree& n) { return v.VisitSiteMapNavBarObject(As<SiteMapNavBarObject>(n)); };
    const Call threeD = [](ChainProbe& v, Tree& n) { return v.VisitThreeDObject(As<ThreeDObject>(n)); };
    const Call theme = [](ChainProbe& v, Tree& n) {
        return v.VisitThemeGraphicObjectRolloverAuto(As<ThemeGraphicObjectRolloverAuto>(n));
    };
    const Call warp = [](ChainProbe& v, Tree& n) { return v.VisitWarpObject(As<WarpObject>(n)); };
    const ResultCase cases[] = {
        {"nav bar, no flag: stop is replaced", navBar, 0, WALK_STOP, WALK_SKIP_CHILDREN},
        {"nav bar with flag", navBar, VISIT_NAVBAR_CHILDREN, WALK_STOP, WALK_STOP},
        {"nav bar with flag continues", navBar, VISIT_NAVBAR_CHILDREN, WALK_CONTINUE, WALK_CONTINUE},
        {"3-D, other flag", threeD, VISIT_NAVBAR_CHILDREN, WALK_STOP, WALK_SKIP_CHILDREN},
        {"3-D with flag", threeD, VISIT_3D_CHILDREN, WALK_STOP, WALK_STOP},
        {"theme graphic, no flag", theme, 0, WALK_CONTINUE, WALK_SKIP_CHILDREN},
        {"theme graphic with flag", theme, VISIT_THEME_GRAPHIC_CHILDREN, WALK_STOP, WALK_STOP},
        {"warp always skips", warp, 0xFF, WALK_STOP, WALK_SKIP_CHILDREN},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.label);
        Leaf node;
        ChainProbe v(tc.flags);
        v.drawResult = tc.drawResult;
        EXPECT_EQ(tc.call(v, node), tc.expected);
        EXPECT_EQ(v.path, "DrawObject>Object");
    }
}

// Counts what the generic visits see; the walks below dispatch plain nodes to
// VisitObject.
class Counter : public Visitor {
public:
    explicit Counter(bool forward = true) : Visitor(0, forward) {}
    int seen = 0;
    int answer = WALK_CONTINUE;
    int VisitObject(Tree*) override
    {
        ++seen;
        return answer;
    }
};

TEST(VisitorWalks, DesignChildrenWalkedOnceWithoutTheDesign)
{
    Tree design;
    design.AppendChild(new Tree);
    design.AppendChild(new Tree);
    Counter v;
    EXPECT_EQ(v.VisitDesignObject(As<DesignObject>(design)), WALK_CONTINUE);
    EXPECT_EQ(v.seen, 3); // the design through VisitDrawObject, then its two children

    Counter stop;
    stop.answer = WALK_STOP;
    EXPECT_EQ(stop.VisitDesignObject(As<DesignObject>(design)), WALK_STOP);
    EXPECT_EQ(stop.seen, 1);
}

TEST(VisitorWalks, SubtreeItemContainerAnchoredAndAllObjects)
{
    Tree root;
    auto* child = new Tree;
    root.AppendChild(child);
    child->AppendChild(new Tree);
    Counter v;
    EXPECT_EQ(v.VisitSubtree(&root), WALK_CONTINUE);
    EXPECT_EQ(v.seen, 3);
    v.seen = 0;
    EXPECT_EQ(v.VisitItem(child), WALK_CONTINUE);
    EXPECT_EQ(v.VisitContainer(child), WALK_CONTINUE);
    EXPECT_EQ(v.seen, 4);

    // An anchored object that sits in the tree is left to the tree walk.
    v.seen = 0;
    EXPECT_EQ(v.VisitAnchoredObject(child), WALK_CONTINUE);
    EXPECT_EQ(v.seen, 0);
    EXPECT_EQ(v.VisitAnchoredObject(&root), WALK_CONTINUE);
    EXPECT_EQ(v.seen, 3);

    // The plain walk ends at any non-zero result, 1 included.
    Counter skip;
    skip.answer = WALK_SKIP_CHILDREN;
    EXPECT_EQ(skip.VisitAllObjects(&root), WALK_SKIP_CHILDREN);
    EXPECT_EQ(skip.seen, 1);
    EXPECT_EQ(skip.VisitSubtree(&root), WALK_CONTINUE);
    EXPECT_EQ(skip.seen, 2);
}

TEST(VisitorWalks, PlainWalkIgnoresTheSiblingOrder)
{
    class Order : public Visitor {
    public:
        Order() : Visitor(0, false) {}
        std::vector<Tree*> seen;
        int VisitObject(Tree* n) override
        {
            seen.push_back(n);
            return WALK_CONTINUE;
        }
    };
    Tree root;
    auto* a = new Tree;
    auto* b = new Tree;
    root.AppendChild(a);
    root.AppendChild(b);
    Order plain;
    plain.VisitAllObjects(&root);
    EXPECT_EQ(plain.seen, (std::vector<Tree*>{&root, a, b}));
    Order tree;
    tree.VisitSubtree(&root);
    EXPECT_EQ(tree.seen, (std::vector<Tree*>{&root, b, a}));
}

} // namespace

#include "PictureTestSupport.h"

#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/EPSObject.h"
#include "objects/pictures/MetaFileObject.h"
#include "objects/pictures/OMetaFileObject.h"
#include "visitors/VisitorObject.h"

#include <gtest/gtest.h>

namespace {

// Remembers which visit operation an object reached.
class Recorder : public VisitorObject {
public:
    Recorder() : VisitorObject(0, true) {}
    int VisitBitmapObject(Visited<BitmapObject>) override { return Hit("bitmap"); }
    int VisitMetaFileObject(Visited<MetaFileObject>) override { return Hit("metafile"); }
    int VisitSMetaFileObject(Visited<OMetaFileObject>) override { return Hit("own metafile"); }
    int VisitEPSObject(Visited<EPSObject>) override { return Hit("EPS"); }
    int VisitAnimatedGIFObject(Visited<AnimatedGIFObject>) override { return Hit("animated GIF"); }
    std::string reached;

private:
    int Hit(const char* name)
    {
        reached = name;
        return WALK_CONTINUE;
    }
};

} // namespace

TEST(PictureVisit, EachKindReachesTheVisitOperationOfItsClass)
{
    struct Case {
        std::unique_ptr<DrawObject> object;
        const char* reached;
    };
    Case cases[] = {
        {std::make_unique<BitmapObject>(), "bitmap"},
        {std::make_unique<MetaFileObject>(), "metafile"},
        {std::make_unique<OMetaFileObject>(), "own metafile"},
        {std::make_unique<EPSObject>(), "EPS"},
        {std::make_unique<AnimatedGIFObject>(), "animated GIF"},
    };
    for (Case& c : cases) {
        Recorder recorder;
        EXPECT_EQ(c.object->Accept(&recorder), WALK_CONTINUE);
        EXPECT_EQ(recorder.reached, c.reached);
        EXPECT_EQ(c.object->Accept(nullptr), WALK_STOP);
    }
}

// The page's objects that publish as pictures, for the picture export wizard.
#include "SiteFixture.h"

#include "attributes/WebExportInfo.h"
#include "document/Spread.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/shapes/HotSpot.h"
#include "objects/shapes/GroupObject.h"
#include "objects/text/Frame.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "web/export/engine/WebPictureVisitor.h"

#include <gtest/gtest.h>

TEST(WebPictureVisitorTest, ListsWhatPublishesAsPicturesAndPassesOverPictureGroups)
{
    SiteFixture site;
    Spread& home = *site.pages[0];
    auto* frame = new Frame;
    frame->InitialiseInRect(CRect(150000, 30000, 600000, 150000));
    frame->GetOrCreateLayout();
    frame->SetText(L"Plain text");
    home.AppendChild(frame);
    // The linked picture and a copy of it, grouped as one picture.
    DrawObject* member = site.linkedPictures[0];
    member->Unlink();
    auto* group = new GroupObject;
    group->AppendChild(member);
    auto* other = static_cast<BitmapObject*>(member->Duplicate().release());
    other->Transform(O2DLtTranslate(150000, 0));
    group->AppendChild(other);
    home.AppendChild(group);

    auto walk = [&](bool textAsPictures) {
        WebPictureVisitor pictures(textAsPictures);
        pictures.VisitPageContent(&home);
        return pictures.GetPictures();
    };
    auto holds = [](const std::vector<DrawObject*>& list, const DrawObject* object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    const std::vector<DrawObject*> listed = walk(false);
    EXPECT_FALSE(holds(listed, frame)) << "text published as text";
    EXPECT_TRUE(holds(walk(true), frame));
    EXPECT_TRUE(holds(listed, group));
    EXPECT_TRUE(holds(listed, member));
    for (const DrawObject* object : listed)
        EXPECT_EQ(dynamic_cast<const HotSpot*>(object), nullptr) << "a hotspot publishes as an area of a map";

    WebPictureVisitor pictures;
    pictures.VisitPageContent(&home);
    const auto next = [&](bool skipGrouped) {
        std::vector<DrawObject*> out;
        size_t index = 0;
        while (DrawObject* object = pictures.GetNextPicture(index, skipGrouped))
            out.push_back(object);
        return out;
    };
    // Members are their own pictures only while the group publishes them.
    EXPECT_EQ(next(false).size(), listed.size());
    EXPECT_EQ(next(true).size(), listed.size());
    group->GetWebExportInfo(true)->treeOutputType = WebExportInfo::kSingleGraphic;
    EXPECT_EQ(next(true).size(), listed.size() - 2);
    EXPECT_FALSE(holds(next(true), member));
    EXPECT_TRUE(holds(next(true), group));
}

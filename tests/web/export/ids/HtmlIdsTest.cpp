#include "document/Layer.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/BitmapObject.h"
#include "visitors/Visitor.h"
#include "web/export/ids/HtmlIds.h"
#include "web/export/ids/ObjectIdUniqueVisitor.h"
#include "web/export/ids/ObjectIdVisitor.h"

#include <gtest/gtest.h>

namespace {

struct Site {
    KendrelDoc doc;
    Spread* master = new Spread;
    Spread* page = new Spread;
    Site()
    {
        RegisterDocumentClasses();
        doc.InsertMasterSpread(master);
        doc.InsertSpread(page);
    }
    template <class T>
    T* Add(Spread* spread, const std::wstring& id = {})
    {
        auto* object = new T;
        object->SetObjectID(id);
        spread->AppendChild(object);
        return object;
    }
};

TEST(HtmlIdsTest, EachKindTakesItsOwnPrefix)
{
    Site site;
    auto* gif = site.Add<AnimatedGIFObject>(site.page);
    auto* picture = site.Add<BitmapObject>(site.page);
    auto* onMaster = site.Add<BitmapObject>(site.master);
    auto* named = site.Add<BitmapObject>(site.page, L"hero");
    AssignMissingHtmlIds(&site.doc);
    EXPECT_EQ(gif->GetObjectID(), L"agif1");
    EXPECT_EQ(onMaster->GetObjectID(), L"pic_1") << "masters come first in the walk";
    EXPECT_EQ(picture->GetObjectID(), L"pic_2");
    EXPECT_EQ(named->GetObjectID(), L"hero");
}

TEST(HtmlIdsTest, ScannedIdsContinueAfterTheHighestOfTheirKind)
{
    Site site;
    site.Add<BitmapObject>(site.page, L"pic_12");
    site.Add<BitmapObject>(site.page, L"pic_012x");
    site.Add<AnimatedGIFObject>(site.page, L"pic_40"); // another kind's id: not counted
    auto* fresh = site.Add<BitmapObject>(site.page);
    EXPECT_EQ(MakeScannedHtmlId(&site.doc, fresh), L"pic_13");
    // The entry exists now: no second scan, the counter just goes on.
    site.Add<BitmapObject>(site.page, L"pic_30");
    EXPECT_EQ(MakeScannedHtmlId(&site.doc, fresh), L"pic_14");
}

TEST(HtmlIdsTest, PastedDuplicatesGetFreshIds)
{
    Site site;
    auto* original = site.Add<BitmapObject>(site.page, L"pic_1");
    site.doc.RegisterHtmlId(L"pic_1", original->GetHtmlIdPrefix());
    auto* pasted = site.Add<BitmapObject>(site.page, L"pic_1");
    auto* unique = site.Add<BitmapObject>(site.page, L"pic_7");

    ObjectIdVisitor collected;
    collected.VisitDocument(&site.doc);
    EXPECT_EQ(collected.GetCount(), 3u);
    ObjectIdUniqueVisitor repair(&site.doc, collected);
    repair.VisitSubtree(pasted);
    repair.VisitSubtree(unique);
    EXPECT_EQ(original->GetObjectID(), L"pic_1");
    EXPECT_EQ(pasted->GetObjectID(), L"pic_2");
    EXPECT_EQ(unique->GetObjectID(), L"pic_7");
}

} // namespace

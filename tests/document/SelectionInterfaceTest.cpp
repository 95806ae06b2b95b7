#include "DocumentFileSupport.h"
#include "DocumentTestObjects.h"

#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/core/IDocModel.h"
#include "objects/pictures/RegisterPictureClasses.h"

#include <gtest/gtest.h>

TEST(SelectionInterface, PagesCrossedByTheSelectedObjects)
{
    RegisterDocumentClasses();
    RegisterPictureClasses();
    KendrelDoc doc;
    doc.RemoveAllSpreads();
    auto* spread = new Spread(&doc, 0);
    doc.InsertSpread(spread);
    for (int p = 0; p < 3; ++p)
        spread->InsertPage(std::make_unique<Page>(CRect(700000 * p, 0, 700000 * p + 600000, 800000), false), nullptr);
    // Across the gap between pages 1 and 2 of the spread.
    auto* object = new vt::test::PlacedObject(CRect(1250000, 100, 1450000, 200));
    spread->GetTopLayer()->AppendChild(object);

    Selection selection(&doc);
    const ISelection& asInterface = selection;
    std::vector<int> pages{99};
    EXPECT_FALSE(asInterface.GetPageNumbers(pages));
    EXPECT_TRUE(pages.empty()) << "emptied first";
    EXPECT_TRUE(asInterface.IsEmpty());

    selection.Add(object);
    selection.Add(object, true); // the same object twice counts each page once
    ASSERT_TRUE(asInterface.GetPageNumbers(pages));
    const int first = doc.GetDocModel()->GetFirstPageNumber(spread);
    EXPECT_EQ(pages, (std::vector<int>{first + 1, first + 2}));

    const std::unique_ptr<ISelection> copy = asInterface.Clone();
    ASSERT_NE(dynamic_cast<Selection*>(copy.get()), nullptr);
    EXPECT_EQ(*dynamic_cast<Selection*>(copy.get()), selection);
    EXPECT_FALSE(copy->IsEmpty());
}

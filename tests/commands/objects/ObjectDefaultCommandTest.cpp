// New objects' defaults taken from an object: swapped with the document's
// settings on do, undo and redo; a new shape made after the command takes
// the chosen object's look.
#include "../SameSaved.h"

#include "commands/objects/ObjectDefaultCmd.h"
#include "objects/shapes/HotSpot.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

TEST(ObjectDefaultCommand, AnObjectsLookBecomesTheDefaultUntilUndone)
{
    CmdDoc d(1);
    QuickShape* shape = d.AddShape(0, CRect(0, 0, 20000, 20000));
    shape->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x3366CC)));
    auto fillOfNewShape = [&] {
        QuickShape fresh;
        fresh.InitialiseInRect(CRect(0, 0, 1000, 1000));
        fresh.ApplyDefaultAttributes(d.doc.GetDocSettings());
        return fresh.GetBrushFill() ? fresh.GetBrushFill()->IsEqual(*shape->GetBrushFill()) : false;
    };
    ASSERT_FALSE(fillOfNewShape());
    const std::string before = d.Saved();
    d.Run(Kernel::CPtr<DocumentCmd>(new ObjectDefaultCmd(&d.doc, shape)));
    const std::string after = d.Saved();
    EXPECT_NE(after, before);
    EXPECT_TRUE(fillOfNewShape());
    vt::test::UndoRedoTwice(d, before, after, [&] { EXPECT_TRUE(fillOfNewShape()); },
                            [&] { EXPECT_FALSE(fillOfNewShape()); });
}

TEST(ObjectDefaultCommand, AnObjectWithoutDefaultsLeavesTheSettingsAsTheyWere)
{
    CmdDoc d(1);
    HotSpot spot;
    const std::string before = d.Saved();
    d.Run(Kernel::CPtr<DocumentCmd>(new ObjectDefaultCmd(&d.doc, &spot)));
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
}

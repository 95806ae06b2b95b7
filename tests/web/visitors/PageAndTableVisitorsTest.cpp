// Passes over a document's tables, and whole-page copies.
#include "WebSite.h"

#include "objects/tables/CTableProxy.h"
#include "objects/tables/RegisterTableObjectClasses.h"
#include "objects/tables/TableObject.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "platform/table/CCell.h"
#include "platform/table/TableFormat.h"
#include "text/RegisterTextClasses.h"
#include "web/visitors/LayoutCloneVisitor.h"
#include "objects/tables/TableFormatVisitor.h"
#include "web/visitors/TableRelocator.h"

#include <memory>
#include <string>
#include <vector>

using namespace vt::test;

namespace {

void RegisterTableClasses()
{
    static const bool done = [] {
        RegisterWebVisitorTestClasses();
        RegisterTextClasses();
        RegisterTextObjectClasses();
        RegisterTableObjectClasses();
        return true;
    }();
    (void)done;
}

TableObject* TableIn(KendrelDoc& doc, Tree* parent, const wchar_t* label)
{
    auto* table = new TableObject;
    table->SetLabel(label);
    table->InitialiseInRect(CRect(0, 0, 72000, 36000));
    parent->AppendChild(table);
    EXPECT_TRUE(table->CreateTable(&doc, 2, 2));
    for (Table::CCell* cell : table->GetTable()->GetCells())
        cell->SetText(L"12.5");
    table->Recompose();
    return table;
}

Kernel::CPtr<Table::TableFormat> Format(const wchar_t* name)
{
    return Kernel::CPtr<Table::TableFormat>(new Table::TableFormat(name));
}

std::vector<std::wstring> Names(const Table::TableFormats& formats)
{
    std::vector<std::wstring> names;
    for (const auto& format : formats)
        names.push_back(format->GetName());
    return names;
}

} // namespace

TEST(TableFormatVisitor, EachUsedFormatOnceWhereverItsTableStands)
{
    RegisterTableClasses();
    WebSite site;
    Kernel::CPtr<Table::TableFormat> stripes = Format(L"Stripes"), plain = Format(L"Plain");
    TableIn(site.doc, site.home, L"a")->SetTableFormat(stripes.get(), false);
    auto* group = Put(site.about, new GroupObject, L"group");
    TableIn(site.doc, group, L"b")->SetTableFormat(stripes.get(), false);
    TableIn(site.doc, site.master, L"c")->SetTableFormat(plain.get(), false);
    TableIn(site.doc, site.about, L"none")->SetTableFormat(nullptr, false);

    TableFormatVisitor formats;
    EXPECT_EQ(formats.VisitDocument(&site.doc), WALK_CONTINUE);
    // Masters are walked before pages.
    EXPECT_EQ(Names(formats.GetFormats()), (std::vector<std::wstring>{L"Plain", L"Stripes"}));
    const Table::TableFormat* copy = formats.GetFormats().GetByGuid(stripes->GetGuid());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, stripes.get()) << "the collection holds its own copies";
}

TEST(TableRelocator, EveryCellOfEveryTableIsLaidOutAgain)
{
    RegisterTableClasses();
    WebSite site;
    std::vector<TableObject*> tables{TableIn(site.doc, site.home, L"page"),
                                     TableIn(site.doc, Put(site.about, new GroupObject, L"group"), L"grouped"),
                                     TableIn(site.doc, site.master, L"master")};
    for (TableObject* table : tables)
        for (Table::CCell* cell : table->GetTable()->GetCells()) {
            ASSERT_TRUE(cell->IsComposed());
            cell->Uncompose();
        }

    TableRelocator relocator;
    EXPECT_EQ(relocator.VisitDocument(&site.doc), WALK_CONTINUE);
    for (TableObject* table : tables)
        for (Table::CCell* cell : table->GetTable()->GetCells())
            EXPECT_TRUE(cell->IsComposed()) << table->GetLabel() << " " << cell->GetX() << "," << cell->GetY();
}

TEST(LayoutCloneVisitor, ACopiedPageBelongsToTheTargetDocumentAndSharesNothing)
{
    RegisterTableClasses();
    WebSite source, target;
    auto* group = Put(source.home, new GroupObject, L"group");
    QuickShape* shape = ShapeIn(group, L"shape");
    Kernel::CPtr<OrvelGDI::BitmapResource> resource = Picture(80);
    PictureIn(source.home, L"picture", resource.get());

    for (const bool layout : {false, true}) {
        SCOPED_TRACE(layout ? "layout copy" : "plain copy");
        std::unique_ptr<CloneVisitor> clone = layout ? std::make_unique<LayoutCloneVisitor>()
                                                     : std::make_unique<CloneVisitor>(false, true);
        clone->SetTargetDocument(&target.doc);
        clone->SetSourceDocument(&source.doc);
        std::unique_ptr<DrawObject> copy = clone->CloneObject(source.home);
        auto* page = dynamic_cast<Spread*>(copy.get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetDocument(), layout ? &target.doc : nullptr);
        DrawObject* copiedShape = Find(page, L"shape");
        ASSERT_NE(copiedShape, nullptr);
        EXPECT_NE(copiedShape, shape);
        EXPECT_EQ(copiedShape->GetDocument(), layout ? &target.doc : nullptr)
            << "objects of the copy find the target document through their page";
        ASSERT_NE(Find(page, L"picture"), nullptr);
        EXPECT_EQ(source.home->GetDocument(), &source.doc) << "the source page stays where it was";
    }
}

// Form controls: how their sizes follow their content and their records.
#include "document/RegisterDocumentClasses.h"
#include "objects/RegisterObjectClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "web/objects/forms/RegisterFormClasses.h"
#include "web/objects/forms/WebFormButtonObject.h"
#include "web/objects/forms/WebFormComboboxObject.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kPx = WebFormBaseObject::kUnitsPerPixel;

void Register()
{
    static const bool done = (RegisterObjectClasses(), RegisterDocumentClasses(), RegisterFormClasses(), true);
    (void)done;
}

WebFormComboboxObject::Items ThreeItems()
{
    using Item = WebFormComboboxObject::Item;
    WebFormComboboxObject::Items items;
    items.emplace_back(Item::kTopLevelOption, L"One", L"1", false, true);
    items.emplace_back(Item::kTopLevelOption, L"Two", L"2", false, true);
    items.emplace_back(Item::kTopLevelOption, L"Three", L"3");
    return items;
}

} // namespace

TEST(WebFormButton, ItsWidthFollowsItsLabelAndItsHeightStaysOneLine)
{
    Register();
    WebFormButtonObject button;
    button.SetLabel(L"");
    EXPECT_EQ(button.GetBBox(true), CRect(0, 0, 40 * kPx, 22 * kPx));
    button.SetLabel(L"A much longer label than before");
    EXPECT_GT(button.GetBBox(true).Width(), 100 * kPx);
    EXPECT_EQ(button.GetBBox(true).Height(), 22 * kPx);

    // Squeezed to 10 pixels it stays 22 high; mirrored it stays as it was.
    button.Transform(O2DLtScale(1, 10.0 / 22));
    EXPECT_EQ(button.GetBBox(true).Height(), 22 * kPx);
    const CRect before = button.GetBBox(true);
    button.Transform(O2DLtScale(-1, 1));
    EXPECT_EQ(button.GetBBox(true), before);
    EXPECT_EQ(button.GetScale().GetScaleX(), 1);
}

TEST(WebFormCombobox, ItsHeightSnapsToWholeRowsAndItsWidthToItsEntries)
{
    Register();
    WebFormComboboxObject list;
    EXPECT_EQ(list.GetBBox(true), CRect(0, 0, 25 * kPx, 22 * kPx)) << "an empty list";
    list.SetOptions(ThreeItems());
    const int32_t width = list.GetBBox(true).Width();
    EXPECT_GT(width, 25 * kPx);
    // Taller drags stop at three rows, between them heights snap down.
    const struct {
        double factor;
        int32_t pixels;
    } cases[] = {{10, 54}, {40.0 / 22, 38}, {0.5, 22}, {50.0 / 22, 38}};
    for (const auto& c : cases) {
        list.SetScale(O2DLtScale());
        list.Invalidate();
        list.Transform(O2DLtScale(1, c.factor));
        EXPECT_EQ(list.GetBBox(true).Height(), c.pixels * kPx) << c.factor;
        EXPECT_EQ(list.GetBBox(true).Width(), width) << "the width is the entries'";
    }
    // A closed list shows the later of two chosen entries.
    EXPECT_EQ(list.GetRowCount(22 * kPx), 1);
    EXPECT_EQ(list.JoinValues(), L"1;2;3;");
}

TEST(WebFormCombobox, ACopyThroughTheArchiveKeepsTheEntries)
{
    Register();
    WebFormComboboxObject source;
    source.SetOptions(ThreeItems());
    CMemFile stored;
    {
        CArchive ar(&stored, CArchive::store);
        ar.WriteObject(&source);
        ar.Close();
    }
    CMemFile loaded(stored.GetData());
    CArchive in(&loaded, CArchive::load);
    std::unique_ptr<CObject> read(in.ReadNewObject(RUNTIME_CLASS(WebFormComboboxObject)));
    auto* list = dynamic_cast<WebFormComboboxObject*>(read.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetOptions(), source.GetOptions());
    EXPECT_TRUE(list->IsSameAs(source, 0));
}

TEST(WebFormControls, ValidationCountsChecksOrCodeButNotARangeAlone)
{
    Register();
    WebFormButtonObject control;
    EXPECT_FALSE(control.HasValidation());
    control.GetValidation().numericRange = true;
    EXPECT_FALSE(control.HasValidation());
    control.GetValidation().email = true;
    EXPECT_TRUE(control.HasValidation());
    control.GetValidation().email = false;
    control.SetFragment(WebFormBaseObject::kValidationCodeSlot, L"if (x) return false;");
    EXPECT_TRUE(control.HasValidation());
}

TEST(WebFormControls, TheValidationScriptChecksInOrderWithEscapedNamesAndMessages)
{
    Register();
    WebFormComboboxObject list;
    list.SetName(L"colours");
    list.SetMultiple(true);
    WebFormValidationInfo& v = list.GetValidation();
    v.nonEmpty = true;
    v.numeric = true;
    v.numericRange = true;
    v.rangeFrom = 18;
    v.rangeTo = 99;
    bool helpers = false;
    std::wstring script = list.BuildValidationScript(helpers);
    EXPECT_TRUE(helpers);
    EXPECT_EQ(script,
              L"if( ltrim(rtrim(form.elements['colours[]'].value,' '),' ')==\"\" ) { alert(\"Please select an item "
              L"from the list\"); form.elements['colours[]'].focus(); return false; }\r\n"
              L"{   var v = parseInt( form.elements['colours[]'].value );\r\n"
              L"    if( isNaN( v ) || ( v < 18 ) || ( v > 99 ) ) { alert(\"Please enter a number between 18 and 99\"); "
              L"form.elements['colours[]'].focus(); return false; }\r\n"
              L"}\r\n");

    // A name and a message from the document cannot end their strings or the script.
    WebFormButtonObject button;
    button.SetName(L"x']; steal(); ['");
    button.GetValidation().email = true;
    button.GetValidation().emailMsg = L"Bad \"mail\" \\ </script><script>steal()";
    helpers = false;
    script = button.BuildValidationScript(helpers);
    EXPECT_TRUE(helpers);
    EXPECT_EQ(script.find(L"</script>"), std::wstring::npos);
    EXPECT_NE(script.find(L"form.elements['x\\']; steal(); [\\'']"), std::wstring::npos);
    EXPECT_NE(script.find(L"alert(\"Bad \\\"mail\\\" \\\\ \\x3C/script\\x3E"), std::wstring::npos);

    // The range alone checks nothing; the control's own code comes last.
    WebFormButtonObject coded;
    coded.GetValidation().numericRange = true;
    coded.SetFragment(WebFormBaseObject::kValidationCodeSlot, L"if (x) return false;");
    helpers = false;
    EXPECT_EQ(coded.BuildValidationScript(helpers), L"if (x) return false;\r\n");
    EXPECT_FALSE(helpers);
}

TEST(WebFormCombobox, DrawsItsBorderItsRowsAndTheChosenRowsHighlighted)
{
    Register();
    WebFormComboboxObject list;
    WebFormComboboxObject::Items items = ThreeItems();
    items[1].selected = false; // only One chosen
    list.SetOptions(std::move(items));
    list.SetMultiple(true);
    list.Transform(O2DLtScale(1, 40.0 / 22)); // two rows
    const CRect box = list.GetBBox(true);
    ASSERT_EQ(box.Height(), 38 * kPx);
    // One device pixel per screen pixel, the list 2 pixels in.
    const int width = box.Width() / kPx;
    OrvelGDI::CAlphaBitmapRC rc(width + 4, 42);
    rc.SetViewTransform(O2DLtBase(1.0 / kPx, 0, 2, 0, 1.0 / kPx, 2));
    const auto rgb = [&](int x, int y) { return rc.GetPixel(x, y) & 0xFFFFFF; };
    rc.Clear(0xFFFFFFFF);
    list.Render(rc);
    EXPECT_EQ(rgb(width - 22, 6), 0x3399FFu) << "the chosen first row";
    EXPECT_EQ(rgb(width - 22, 26), 0xFFFFFFu) << "the second row is not chosen";
    // The border is drawn in the lists' blue-grey (half a pixel each side of the edge).
    const uint32_t edge = rgb(2, 38);
    EXPECT_NE(edge, 0xFFFFFFu);
    EXPECT_GT(edge & 0xFF, (edge >> 16) & 0xFF) << "more blue than red";

    // A disabled list is filled grey.
    list.SetDisabled(true);
    rc.Clear(0xFFFFFFFF);
    list.Render(rc);
    EXPECT_EQ(rgb(width - 22, 26), 0xEBEBE4u);
}

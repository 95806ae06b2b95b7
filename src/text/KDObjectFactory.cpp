#include "text/KDObjectFactory.h"

#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "objects/PictureKinds.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/shapes/QuickShape.h"
#include "objects/text/Frame.h"
#include "objects/text/ShapedFrame.h"
#include "objects/text/StoryRootScope.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/graphics/pictures/FilterManager.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/story/CColumn.h"
#include "text/GlyphObject.h"
#include "text/LineAtt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The library's shape types: the rectangle (its corner rounds by its
// parameter) and the ellipse.
constexpr int kQuickRectangle = 0;
constexpr int kQuickEllipse = 1;
// How far a rounded rectangle's corners round.
constexpr int32_t kRoundedCorner = 40;

CSize DescribedSize(const Story::ObjectDescription& description, CSize otherwise)
{
    return description.width > 0 && description.height > 0 ? CSize(description.width, description.height) : otherwise;
}

} // namespace

Kernel::CPtr<Story::CGlyphPlaceHolder> KDObjectFactory::CreatePictureFromData(const std::string& data,
                                                                              const std::wstring& name,
                                                                              const Story::ObjectDescription& description)
{
    (void)name;
    // The bytes say what they are: the name given with them is not trusted for that.
    Kernel::CPtr<OrvelGDI::DocResource> resource = OrvelGDI::FilterManager::GetInstance().Import(
        data, OCGuid{}, {}, m_document ? m_document->GetResourceTable() : nullptr);
    return Wrap(Adjusted(CreatePictureObjectForResource(resource.get()), description), description);
}

Kernel::CPtr<Story::CGlyphPlaceHolder> KDObjectFactory::CreatePictureFromFile(const std::filesystem::path& path,
                                                                              const Story::ObjectDescription& description)
{
    // The program's manager reuses a picture the document holds and says why a file failed.
    Kernel::CPtr<OrvelGDI::DocResource> resource = OrvelGDI::FilterManager::GetInstance().ImportPictureFile(
        m_document ? m_document->GetResourceTable() : nullptr, path, true);
    return Wrap(Adjusted(CreatePictureObjectForResource(resource.get()), description), description);
}

std::unique_ptr<DrawObject> KDObjectFactory::Adjusted(std::unique_ptr<DrawObject> picture,
                                                     const Story::ObjectDescription& description)
{
    auto* bitmap = dynamic_cast<BitmapObject*>(picture.get());
    if (bitmap && (description.brightness != 0 || description.contrast != 0)) {
        CCompositeFilterParams adjustments;
        adjustments.AddParams(CBrightnessContrastParams(description.brightness, description.contrast));
        bitmap->SetAdjustments(&adjustments);
    }
    return picture;
}

Kernel::CPtr<Story::CGlyphPlaceHolder> KDObjectFactory::CreateShape(const Story::ObjectDescription& description)
{
    auto shape = std::make_unique<QuickShape>();
    const CSize size = DescribedSize(description, shape->GetNaturalSize());
    shape->InitialiseInRect(CRect(0, 0, size.cx, size.cy), m_document ? &m_document->GetDocSettings() : nullptr);
    const bool ellipse = description.shapeKind == Story::ObjectDescription::kEllipse;
    shape->SetShapeType(ellipse ? kQuickEllipse : kQuickRectangle);
    if (description.shapeKind == Story::ObjectDescription::kRoundedRectangle && shape->GetParamCount() > 0) {
        O2DQuickShapeParam corner = shape->GetParam(0);
        corner.SetValue(kRoundedCorner);
        shape->SetShapeParam(0, corner);
    }
    return Wrap(std::move(shape), description);
}

Kernel::CPtr<Story::CGlyphPlaceHolder> KDObjectFactory::CreateTextFrame(const Story::ObjectDescription& description,
                                                                        Story::CStory*& story)
{
    story = nullptr;
    if (!m_document || !m_document->GetStoryRoot())
        return nullptr;
    std::unique_ptr<Frame> frame;
    if (description.shapeKind == Story::ObjectDescription::kEllipse
        || description.shapeKind == Story::ObjectDescription::kRoundedRectangle) {
        auto shaped = std::make_unique<ShapedFrame>();
        shaped->SetShape(description.shapeKind == Story::ObjectDescription::kEllipse ? kQuickEllipse : kQuickRectangle);
        frame = std::move(shaped);
    } else {
        frame = std::make_unique<Frame>();
    }
    const CSize size = DescribedSize(description, CSize(kUnsizedFrame, kUnsizedFrame));
    const CRect rect(0, 0, size.cx, size.cy);
    {
        StoryRootScope scope(m_document->GetStoryRoot());
        frame->ApplyDefaultAttributes(m_document->GetDocSettings(), rect);
        frame->InitialiseInRect(rect);
        frame->GetOrCreateLayout();
    }
    const auto& border = description.border;
    if (border.kind == Story::ObjectDescription::Border::kSolid)
        frame->SetLineStyle(OrvelGDI::CLineStyleSolid(border.width));
    else if (border.kind == Story::ObjectDescription::Border::kDashed)
        frame->SetLineStyle(OrvelGDI::CLineStyleDashed(border.width, {100, 100}));
    if (border.kind == Story::ObjectDescription::Border::kSolid || border.kind == Story::ObjectDescription::Border::kDashed)
        frame->SetPenFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(border.colour)));
    Story::CStory* text = frame->GetStory(0);
    Kernel::CPtr<Story::CGlyphPlaceHolder> glyph = Wrap(std::move(frame), description);
    if (glyph)
        story = text;
    return glyph;
}

Kernel::CPtr<Story::CLineAtt> KDObjectFactory::CreateParagraphLine(int32_t width, bool hasColour, uint32_t colour,
                                                                   bool visible)
{
    if (!visible)
        return Kernel::CPtr<Story::CLineAtt>(new LineAtt());
    const OrvelGDI::CFillSolid fill{OrvelGDI::CRGBColour(hasColour ? colour : 0)};
    Kernel::CPtr<LineAtt> line(
        new LineAtt(OrvelGDI::CLineStyleSolid(std::max(width, 1)), &fill, 0, 0, LineAtt::Indent, 0, 0));
    line->SetEnabled(true);
    return line;
}

namespace {

KDObjectFactory::TableMaker*& TableMakerSlot()
{
    static KDObjectFactory::TableMaker* maker = nullptr;
    return maker;
}

} // namespace

void KDObjectFactory::SetTableMaker(TableMaker* maker)
{
    TableMakerSlot() = maker;
}

KDObjectFactory::TableMaker* KDObjectFactory::GetTableMaker()
{
    return TableMakerSlot();
}

Kernel::CPtr<Story::CGlyphPlaceHolder> KDObjectFactory::CreateTable(const Story::ObjectDescription& description,
                                                                    std::vector<Story::CStory*>& cells)
{
    cells.clear();
    TableMaker* maker = GetTableMaker();
    const auto& grid = description.table;
    if (!maker || !m_document || grid.columns <= 0 || grid.rows <= 0)
        return nullptr;
    std::vector<Story::CStory*> made;
    std::unique_ptr<DrawObject> table =
        maker->Make(m_document, grid, DescribedSize(description, CSize(0, 0)), made);
    if (!table || made.size() != size_t(grid.columns) * size_t(grid.rows))
        return nullptr;
    // The table takes its size from its cells once they are filled.
    Story::ObjectDescription unsized = description;
    unsized.width = unsized.height = 0;
    Kernel::CPtr<Story::CGlyphPlaceHolder> glyph = Wrap(std::move(table), unsized);
    if (glyph)
        cells = std::move(made);
    return glyph;
}

void KDObjectFactory::FinishTable(const Story::ObjectDescription& description, Story::CGlyphPlaceHolder& glyph)
{
    auto* anchored = dynamic_cast<GlyphObject*>(&glyph);
    DrawObject* table = anchored ? anchored->GetObject() : nullptr;
    if (!table || !GetTableMaker())
        return;
    GetTableMaker()->Finish(*table, description.table);
    table->RecalcBounds();
    table->UpdateWrapOutline();
    table->Invalidate();
}

void KDObjectFactory::FinishTextFrame(const Story::ObjectDescription& description, Story::CGlyphPlaceHolder& glyph)
{
    auto* anchored = dynamic_cast<GlyphObject*>(&glyph);
    auto* frame = anchored ? dynamic_cast<Frame*>(anchored->GetObject()) : nullptr;
    if (!frame)
        return;
    if (description.hasMargins && (description.leftMargin != 0 || description.rightMargin != 0)) {
        frame->SetLeftMargin(std::max(0, description.leftMargin));
        frame->SetRightMargin(std::max(0, description.rightMargin));
    }
    if (description.width <= 0 || description.height <= 0) {
        // The frame shrinks to the width and height its text used.
        frame->ComposeText();
        double right = 0, bottom = 0;
        bool any = false;
        for (int c = 0; c < frame->GetColumnCount(); ++c) {
            const Story::CColumn* column = frame->GetColumn(c);
            if (!column)
                continue;
            for (const Story::CLine& line : column->GetLines()) {
                const double lineRight = line.charRight.empty() ? line.left : line.charRight.back();
                right = std::max(right, lineRight - column->GetArea().left);
                bottom = std::max(bottom, line.bottom - column->GetArea().top);
                any = true;
            }
        }
        if (any) {
            const CRect padding = frame->GetPadding();
            const auto width = int32_t(std::ceil(right)) + frame->GetLeftMargin() + frame->GetRightMargin()
                               + padding.left + padding.right;
            const auto height = int32_t(std::ceil(bottom)) + padding.top + padding.bottom;
            frame->SetSize(CSize(std::max(width, 1), std::max(height, Frame::kMinimumHeight)));
        }
    }
    frame->RecalcBounds();
    frame->UpdateWrapOutline();
    frame->Invalidate();
}

std::unique_ptr<OrvelGDI::CFill> KDObjectFactory::MakeFill(const Story::ObjectDescription::Fill& fill, const CRect& box)
{
    using Fill = Story::ObjectDescription::Fill;
    const OrvelGDI::CRGBColour first(fill.first), second(fill.second);
    if (fill.kind == Fill::kSolid)
        return std::make_unique<OrvelGDI::CFillSolid>(first);
    if (fill.kind != Fill::kLinear)
        return nullptr;
    auto gradient = std::make_unique<OrvelGDI::CFillLinear>();
    const O2DDblPoint centre((box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0);
    const O2DLtRotate turn(OCAngle(int32_t(fill.angle * -100)), centre);
    O2DDblPoint start(box.left, centre.y), end(box.right, centre.y);
    turn.ApplyTo(start);
    turn.ApplyTo(end);
    gradient->SetControls(start, end);
    // A focus of 100 turns back at the end, as -100 does at the start.
    const int focus = std::clamp(fill.focus == 100 ? -100 : fill.focus, -100, 100);
    const int end10000 = OrvelGDI::CColourIntPair::kEnd;
    if (focus == -100 || focus == 0) {
        gradient->Add({first, 0});
        gradient->Add({second, end10000});
    } else if (focus < 0) {
        gradient->Add({first, 0});
        gradient->Add({second, end10000 + 100 * focus});
        gradient->Add({first, end10000});
    } else {
        gradient->Add({second, 0});
        gradient->Add({first, 100 * focus});
        gradient->Add({second, end10000});
    }
    return gradient;
}

Kernel::CPtr<Story::CGlyphPlaceHolder> KDObjectFactory::Wrap(std::unique_ptr<DrawObject> object,
                                                             const Story::ObjectDescription& description) const
{
    if (!object || object->IsEmpty())
        return nullptr;
    // Without a size given, what has a size keeps it.
    const CSize own = object->GetObjectSize();
    object->SetSize(DescribedSize(description, own.cx > 0 && own.cy > 0 ? own : object->GetNaturalSize()));
    object->RecalcBounds();
    const CSize size = object->GetObjectSize();
    // Filled before turning, so the fill turns with the object.
    if (auto fill = MakeFill(description.fill, CRect(0, 0, size.cx, size.cy)))
        object->SetBrushFill(*fill);
    if (const auto turn = int32_t(description.angle * -100); turn != 0) {
        const CRect bounds = object->GetBBox(true);
        object->Transform(O2DLtRotate(OCAngle(turn), O2DDblPoint(bounds.CenterPoint().x, bounds.CenterPoint().y)));
        object->RecalcBounds();
    }
    AnchoredObjectSettings settings;
    settings.isFloating = description.floating;
    if (description.hasHorizontalOffset) {
        settings.h.isOffsetRel = false;
        settings.h.absOffset = description.horizontalOffset;
    }
    if (description.hasVerticalOffset) {
        settings.v.isOffsetRel = false;
        settings.v.absOffset = description.verticalOffset;
    }
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(std::move(object), m_document));
    glyph->SetSettings(settings);
    return glyph;
}

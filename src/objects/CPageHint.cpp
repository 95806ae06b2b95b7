#include "objects/CPageHint.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCResString.h"
#include "platform/classlib/CException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCTranslate.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/GDITypes.h"
#include "platform/kernel/CVariant.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cwchar>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(CPageHint, CObject, VERSIONABLE_SCHEMA | 10)

namespace {
struct IconEntry {
    const wchar_t* name;
    unsigned textId;
    const wchar_t* text;
    int icon;
};

// The property names are the stored vocabulary, as they stand.
constexpr IconEntry kIcons[] = {
    {L"ZozIzizo", 4666, L"Light Bulb", 21153},      {L"Lightning", 4667, L"Lightning", 21154},
    {L"PostIt", 4672, L"Post It", 21157},           {L"Comment", 4660, L"Comment", 21146},
    {L"Help", 4663, L"Help", 21147},                {L"InsertText", 4664, L"Insert Text", 21151},
    {L"Key", 4665, L"Key", 21152},                  {L"NewParagraph", 4669, L"New Paragraph", 21155},
    {L"Paragraph", 4671, L"Paragraph", 21156},
};
constexpr int kIconCount = int(std::size(kIcons));
// The active state is never stored; its name is read as inactive.
const wchar_t* const kStateNames[] = {L"Closed", L"Inactive", L"Acive", nullptr};
constexpr int kTranslateKind = 17;

std::wstring Translated(std::wstring text)
{
    OCTranslate::Translate(kTranslateKind, text);
    return text;
}

void Rect(CRenderContext& rc, const CRect& r)
{
    rc.Rectangle(r.left, r.top, r.right, r.bottom);
}

} // namespace

CPageHint::CPageHint() = default;

CPageHint::CPageHint(void* spread, std::wstring author) : m_spread(spread), m_author(std::move(author)) {}

std::wstring CPageHint::GetIconText(int kind)
{
    return kind >= 0 && kind < kIconCount ? OCResString::TextOr(kIcons[kind].textId, kIcons[kind].text) : std::wstring();
}

int CPageHint::GetIconResource(int kind)
{
    return kind >= 0 && kind < kIconCount ? kIcons[kind].icon : 21153;
}

void CPageHint::SetIcon(int kind)
{
    if (kind != m_icon && kind != kNoIcon)
        m_icon = kind;
}

void CPageHint::SetWindowSize(CSize size)
{
    m_windowSize = CSize(std::max<int32_t>(size.cx, kMinWindowSide), std::max<int32_t>(size.cy, kMinWindowSide));
}

void CPageHint::ClampWindowSize(CPoint& location, CSize& size) const
{
    if (size.cx < kMinWindowSide) {
        size.cx = kMinWindowSide;
        location.x = m_windowLocation.x;
    }
    if (size.cy < kMinWindowSide) {
        size.cy = kMinWindowSide;
        location.y = m_windowLocation.y;
    }
}

void CPageHint::SetContents(const std::wstring& text)
{
    if (text == m_contents)
        return;
    m_contents = text;
    m_modified = CTime::GetCurrentTime();
}

std::wstring CPageHint::GetModifiedText() const
{
    const std::time_t t = std::time_t(m_modified.GetTime());
    std::tm local{};
    localtime_r(&t, &local);
    wchar_t buffer[128];
    const size_t n = std::wcsftime(buffer, std::size(buffer), L"%x %X", &local);
    return std::wstring(buffer, n);
}

bool CPageHint::SetWindowState(State state)
{
    if (state == m_state)
        return false;
    if (m_editor) {
        SetContents(m_editor->GetText());
        m_editor.reset();
    }
    m_state = state;
    return true;
}

void CPageHint::ToggleWindow()
{
    SetWindowState(m_state == kClosed ? kInactive : kClosed);
}

void CPageHint::Activate(bool active)
{
    if (active)
        SetWindowState(kActive);
    else if (m_state == kActive)
        SetWindowState(kInactive);
}

void CPageHint::CopyFrom(const CPageHint& other, bool withWindow)
{
    if (&other == this)
        return;
    m_contents = other.m_contents;
    SetIcon(other.m_icon);
    m_icon = other.m_icon;
    m_location = other.m_location;
    m_drawnLocation = other.m_drawnLocation;
    m_windowLocation = other.m_windowLocation;
    m_windowSize = other.m_windowSize;
    m_captionRect = other.m_captionRect;
    m_bodyRect = other.m_bodyRect;
    m_captionHeight = other.m_captionHeight;
    m_state = other.m_state;
    m_modified = other.m_modified;
    m_author = other.m_author;
    if (withWindow)
        m_editor = other.m_editor;
}

std::unique_ptr<CPageHint> CPageHint::Clone(bool withWindow)
{
    auto copy = std::make_unique<CPageHint>(m_spread, m_author);
    copy->CopyFrom(*this, false);
    if (withWindow)
        copy->m_editor = std::move(m_editor);
    return copy;
}

std::wstring CPageHint::GetTypeName() const
{
    return OCResString::TextOr(2209, L"Page Hint");
}

void CPageHint::LayoutWindow(double pixel, const std::optional<CRect>& clip)
{
    const int32_t width = int32_t(std::lround(m_windowSize.cx * pixel));
    const int32_t height = int32_t(std::lround(m_windowSize.cy * pixel));
    CRect window(m_windowLocation.x, m_windowLocation.y, m_windowLocation.x + width, m_windowLocation.y + height);
    const int32_t caption =
        std::max<int32_t>(1, int32_t(std::lround((m_captionHeight ? m_captionHeight : kDefaultCaptionHeight) * pixel)));
    CRect inside;
    if (clip && !(inside.IntersectRect(window, *clip) && inside == window)) {
        // Partly out of sight: the caption stays at the top of what shows.
        if (!inside.IntersectRect(window, *clip))
            inside = CRect(window.left, window.top, window.left + 1, window.top + 2);
        window = inside;
    }
    m_captionRect = CRect(window.left, window.top, window.right, window.top + std::min(caption, window.Height() - 1));
    m_captionRect.bottom = std::max(m_captionRect.bottom, m_captionRect.top + 1);
    m_bodyRect = CRect(window.left, m_captionRect.bottom, std::max(window.right, window.left + 1),
                       std::max(window.bottom, m_captionRect.bottom + 1));
}

CPageHint::Part CPageHint::HitTest(CPoint point, double pixel, int* zone) const
{
    if (zone)
        *zone = 0;
    const int32_t p = std::max<int32_t>(1, int32_t(std::lround(2 * pixel)));
    const int32_t c = std::max<int32_t>(1, m_captionRect.Height());
    if (m_state != kClosed) {
        CRect caption = m_captionRect;
        caption.InflateRect(p, p);
        if (caption.PtInRect(point)) {
            if (zone) {
                const bool nearLeft = point.x < m_captionRect.left + p;
                const bool nearRight = point.x >= m_captionRect.right - p;
                const bool nearTop = point.y < m_captionRect.top + p;
                if (nearLeft || (nearTop && point.x < m_captionRect.left + c))
                    *zone = nearLeft || nearTop ? 7 : 0;
                else if (nearRight || (nearTop && point.x >= m_captionRect.right - c))
                    *zone = 9;
                else if (nearTop)
                    *zone = 8;
            }
            return kCaptionPart;
        }
        CRect body = m_bodyRect;
        body.InflateRect(p, p);
        if (body.PtInRect(point)) {
            if (zone) {
                const bool nearLeft = point.x < m_bodyRect.left + p;
                const bool nearRight = point.x >= m_bodyRect.right - p;
                const bool nearBottom = point.y >= m_bodyRect.bottom - p;
                const bool lowSide = point.y >= m_bodyRect.bottom - c;
                if ((nearLeft && lowSide) || (nearBottom && point.x < m_bodyRect.left + c))
                    *zone = 1;
                else if ((nearRight && lowSide) || (nearBottom && point.x >= m_bodyRect.right - c))
                    *zone = 3;
                else if (nearLeft)
                    *zone = 4;
                else if (nearBottom)
                    *zone = 2;
                else if (nearRight)
                    *zone = 6;
            }
            return kBodyPart;
        }
    }
    const int32_t icon = int32_t(std::lround(kIconSize * pixel));
    const CRect square(m_location.x, m_location.y, m_location.x + icon, m_location.y + icon);
    return square.PtInRect(point) ? kIconPart : kMissed;
}

void CPageHint::Draw(CRenderContext& rc, double pixel)
{
    // The icon: a note of the kind's colour with a folded corner.
    const int32_t icon = int32_t(std::lround(kIconSize * pixel));
    const CRect square(m_location.x, m_location.y, m_location.x + icon, m_location.y + icon);
    m_drawnLocation = m_location;
    rc.PushBrush(CGDIBrush(CRGBColour(MakeRGB(255, 236, 120))));
    rc.PushPen(CGDIPen(CRGBColour(MakeRGB(120, 100, 20)), pixel));
    Rect(rc, square);
    rc.PopPen();
    rc.PopBrush();
    if (m_state == kClosed)
        return;
    LayoutWindow(pixel, std::nullopt);
    const bool active = m_state == kActive;
    const uint8_t alpha = active ? 255 : 255 - 192;
    rc.PushPen(CGDIPen(CRGBColour(active ? MakeRGB(0, 84, 166) : MakeRGB(122, 150, 180)), 2 * pixel));
    rc.PushBrush(CGDIBrush(CRGBColour(active ? MakeRGB(0, 120, 215) : MakeRGB(191, 205, 219)), alpha));
    Rect(rc, m_captionRect);
    rc.PopBrush();
    rc.PushBrush(CGDIBrush(CRGBColour(0xFFFFFF), alpha));
    Rect(rc, m_bodyRect);
    rc.PopBrush();
    rc.PopPen();

    // Caption: the author at the left, the date and time at the right when they fit.
    const CGDIFont bold(L"DejaVu Sans", 12 * pixel, true);
    const CGDIFont normal(L"DejaVu Sans", 12 * pixel);
    rc.PushBrush(CGDIBrush(CRGBColour(active ? 0xFFFFFF : 0)));
    const CTextExtent author = rc.MeasureString(bold, m_author);
    const double baseline = m_captionRect.top + 2 * pixel + author.ascent;
    rc.DrawString(bold, O2DDblPoint(m_captionRect.left + 4 * pixel, baseline), m_author);
    const std::wstring when = GetModifiedText();
    const CTextExtent whenExtent = rc.MeasureString(normal, when);
    const double room = m_captionRect.Width() - 8 * pixel - author.width - 2 * rc.MeasureString(normal, L" ").width;
    if (whenExtent.width <= room)
        rc.DrawString(normal, O2DDblPoint(m_captionRect.right - 4 * pixel - whenExtent.width, baseline), when);
    rc.PopBrush();

    // Body: the contents word-wrapped in black, unless the editor shows them.
    if (active && m_editor)
        return;
    const CGDIFont text(L"DejaVu Sans", 11 * pixel);
    rc.PushBrush(CGDIBrush(CRGBColour(0)));
    const double left = m_bodyRect.left + 4 * pixel;
    const double right = m_bodyRect.right - 20 * pixel;
    double y = m_bodyRect.top + 2 * pixel;
    std::wstring line;
    auto flush = [&] {
        const CTextExtent e = rc.MeasureString(text, line);
        if (y + e.Height() <= m_bodyRect.bottom)
            rc.DrawString(text, O2DDblPoint(left, y + e.ascent), line);
        y += std::max(e.Height(), 11 * pixel);
        line.clear();
    };
    size_t i = 0;
    while (i <= m_contents.size()) {
        const size_t end = std::min(m_contents.find_first_of(L" \n", i), m_contents.size());
        const std::wstring word = m_contents.substr(i, end - i);
        const std::wstring candidate = line.empty() ? word : line + L" " + word;
        if (!line.empty() && rc.MeasureString(text, candidate).width > right - left)
            flush();
        line = line.empty() ? word : line + L" " + word;
        if (end >= m_contents.size() || m_contents[end] == L'\n')
            flush();
        i = end + 1;
    }
    rc.PopBrush();
}

void CPageHint::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << m_contents << m_location.x << m_location.y << int32_t(0) << int32_t(0) << int32_t(m_icon);
        ar << m_windowLocation.x << m_windowLocation.y << m_windowSize.cx << m_windowSize.cy;
        ar << uint16_t(m_state == kActive ? kInactive : m_state) << m_author << m_modified;
        return;
    }
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    std::wstring contents;
    CPoint location, ignored;
    int32_t icon = kNoIcon;
    ar >> contents >> location.x >> location.y;
    if (schema == 0)
        ar >> ignored.x >> ignored.y;
    ar >> ignored.x >> ignored.y >> icon;
    if (schema == 0) {
        // The older numbering of the kinds.
        icon = icon == 1 ? kPostIt : icon == 2 ? kComment : icon == 3 ? kLightning : kLightBulb;
        bool unused = false;
        OCFF::SerializeAsBool(ar, unused);
        m_state = kClosed;
        m_windowLocation = location;
        m_windowSize = CSize(kDefaultWindowSide, kDefaultWindowSide);
    } else {
        CPoint windowLocation;
        CSize windowSize;
        uint16_t state = 0;
        std::wstring author;
        CTime modified;
        ar >> windowLocation.x >> windowLocation.y >> windowSize.cx >> windowSize.cy >> state >> author >> modified;
        m_windowLocation = windowLocation;
        SetWindowSize(windowSize);
        m_state = state == kClosed ? kClosed : kInactive;
        m_author = Translated(author);
        m_modified = modified;
    }
    m_location = location;
    m_drawnLocation = location;
    m_icon = kNoIcon;
    SetIcon(icon >= 0 && icon < kIconCount ? icon : kNoIcon);
    m_contents = Translated(contents);
}

bool CPageHint::GetProperties(IClassProperty* node) const
{
    PropWriteString(node, L"Contents", m_contents);
    WritePointProperty(node, L"Location", m_location, CPoint());
    if (m_icon >= 0 && m_icon < kIconCount)
        PropWriteString(node, L"Icon", kIcons[m_icon].name);
    WritePointProperty(node, L"WindowLocation", m_windowLocation, CPoint());
    if (m_windowSize != CSize(kDefaultWindowSide, kDefaultWindowSide) || node->GetSaveDefaults())
        WritePointProperty(node, L"WindowSize", CPoint(m_windowSize.cx, m_windowSize.cy), CPoint(-1, -1));
    PropWriteEnum(node, L"WindowState", m_state == kActive ? kInactive : m_state, kInactive, kStateNames);
    PropWriteString(node, L"AuthorName", m_author);
    node->AddAttribute(L"ModifiedTime", CVariant(int64_t(m_modified.GetTime())));
    return true;
}

bool CPageHint::SetProperties(IClassProperty* node)
{
    std::wstring contents = m_contents;
    PropReadStringOrEmpty(node, L"Contents", contents);
    ReadPointProperty(node, L"Location", m_location, CPoint());
    m_drawnLocation = m_location;
    std::wstring iconName;
    m_icon = kNoIcon;
    if (PropReadStringOrEmpty(node, L"Icon", iconName))
        for (int i = 0; i < kIconCount; ++i)
            if (iconName == kIcons[i].name)
                SetIcon(i);
    ReadPointProperty(node, L"WindowLocation", m_windowLocation, CPoint());
    CPoint size(kDefaultWindowSide, kDefaultWindowSide);
    ReadPointProperty(node, L"WindowSize", size, CPoint(kDefaultWindowSide, kDefaultWindowSide));
    SetWindowSize(CSize(size.x, size.y));
    int state = kInactive;
    PropReadEnum(node, L"WindowState", state, kInactive, kStateNames);
    m_state = state == kClosed ? kClosed : kInactive;
    std::wstring author = m_author;
    PropReadStringOrEmpty(node, L"AuthorName", author);
    m_author = Translated(author);
    CVariant time;
    if (node->GetAttribute(L"ModifiedTime", time) && time.IsInteger())
        m_modified = CTime(time.ToInt64());
    m_contents = Translated(contents);
    return true;
}

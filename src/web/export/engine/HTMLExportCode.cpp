// The page writer's part that puts in the user's own code attached to objects.
#include "web/export/engine/HTMLExportVisitor.h"

#include "objects/DrawObject.h"
#include "web/export/code/HTMLAnnotationSlots.h"
#include "web/export/engine/HTMLExport.h"
#include "web/export/engine/HTMLExportTarget.h"

#include <cmath>

namespace {

constexpr int32_t kHeadCode = 6842;
constexpr int32_t kPreamble = 6831;
constexpr int32_t kPostamble = 6832;
constexpr int32_t kMainDivStyle = 6833;
constexpr int32_t kMainDivTag = 6834;
constexpr int32_t kMainDivStart = 6835;
constexpr int32_t kMainDivEnd = 6836;
constexpr int32_t kInsideTag = 6838;
constexpr int32_t kTagStyle = 6851;
constexpr int32_t kInsideObject = 9792;

std::wstring WholePixels(double pixels)
{
    return std::to_wstring(std::lround(pixels));
}

} // namespace

HtmlCodeWriter::Tokens HTMLExportVisitor::ObjectTokens(DrawObject* object) const
{
    HtmlCodeWriter::Tokens tokens = m_pageTokens;
    tokens[L"OBJECT_TOKEN"] = object->GetObjectID();
    const CRect box = object->GetSpreadBounds();
    tokens[L"LEFT_TOKEN"] = WholePixels(ToPixels(static_cast<long long>(box.left) - m_pageRect.left));
    tokens[L"TOP_TOKEN"] = WholePixels(ToPixels(static_cast<long long>(box.top) - m_pageRect.top));
    tokens[L"RIGHT_TOKEN"] = WholePixels(ToPixels(static_cast<long long>(box.right) - m_pageRect.left));
    tokens[L"BOTTOM_TOKEN"] = WholePixels(ToPixels(static_cast<long long>(box.bottom) - m_pageRect.top));
    tokens[L"WIDTH_TOKEN"] = WholePixels(ToPixels(box.Width()));
    tokens[L"HEIGHT_TOKEN"] = WholePixels(ToPixels(box.Height()));
    return tokens;
}

std::wstring HTMLExportVisitor::TagCode(DrawObject* object, std::wstring& style) const
{
    if (!object->HasAnyFragment())
        return {};
    const HtmlCodeWriter::Tokens tokens = ObjectTokens(object);
    const std::wstring extra = HtmlCodeWriter::StyleAttribute(*object, kTagStyle, tokens);
    if (!extra.empty()) {
        if (!style.empty() && style.back() != L';')
            style += L';';
        style += extra;
    }
    return HtmlCodeWriter::TagAttributes(*object, kInsideTag, tokens);
}

int HTMLExportVisitor::AcceptObject(Tree* item)
{
    auto* object = dynamic_cast<DrawObject*>(item);
    if (!object || (!object->HasAnyFragment() && object->GetResourceCount() == 0))
        return Visitor::AcceptObject(item);
    m_export.PublishCodeResources(*object);
    const HtmlCodeWriter::Tokens tokens = ObjectTokens(object);
    for (const int32_t slot : {HTMLAnnotationSlots::kObjectHeader, kHeadCode}) {
        const std::wstring code = HtmlCodeWriter::Code(*object, slot, tokens);
        if (!code.empty())
            m_headCode += code + L"\r\n";
    }
    const auto writeCode = [&](int32_t slot) {
        const std::wstring code = HtmlCodeWriter::Code(*object, slot, tokens);
        if (!code.empty())
            m_body.Write(L"\r\n" + code);
    };
    writeCode(kPreamble);
    const bool wrapped = HtmlCodeWriter::HasMainDivCode(*object);
    if (wrapped) {
        const std::wstring style = HtmlCodeWriter::StyleAttribute(*object, kMainDivStyle, tokens);
        m_body.Write(L"\r\n<div" + (style.empty() ? std::wstring() : L" style=\"" + style + L"\"") +
                     HtmlCodeWriter::TagAttributes(*object, kMainDivTag, tokens) + L">");
        ++m_body.nesting;
        writeCode(kMainDivStart);
    }
    const int result = Visitor::AcceptObject(item);
    if (wrapped) {
        writeCode(kMainDivEnd);
        --m_body.nesting;
        m_body.Write(L"\r\n</div>");
    }
    writeCode(kPostamble);
    return result;
}

void HTMLExportVisitor::WriteInsideCode(DrawObject* object)
{
    if (!object->HasAnyFragment())
        return;
    const std::wstring code = HtmlCodeWriter::Code(*object, kInsideObject, ObjectTokens(object));
    if (!code.empty())
        m_body.Write(L"\r\n" + code);
}

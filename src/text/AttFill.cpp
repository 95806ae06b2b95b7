#include "text/AttFill.h"

#include "platform/classlib/CArchive.h"
#include "platform/common/OCResString.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/IPropSession.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "text/ReadNodeObject.h"

using OrvelGDI::CFill;

namespace AttFill {

namespace {
constexpr unsigned kBlackName = 1944;
constexpr unsigned kBrokenFillWarning = 2629;
} // namespace

std::unique_ptr<OrvelGDI::CColour> ColourFromFill(const CFill* fill)
{
    if (const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(fill))
        return solid->GetColour().Clone();
    return std::make_unique<OrvelGDI::CRGBColour>(0, OCResString(kBlackName).AsCString());
}

bool Equal(const CFill* a, const CFill* b)
{
    return (!a && !b) || (a && b && a->IsEqual(*b));
}

void Serialize(CArchive& ar, std::unique_ptr<CFill>& fill, std::unique_ptr<CFill> (*none)())
{
    if (ar.IsStoring()) {
        ar.WriteObject(fill.get());
        return;
    }
    std::unique_ptr<CFill> read(static_cast<CFill*>(ar.ReadNewObject(CFill::GetThisClass())));
    fill = read ? std::move(read) : none();
}

void Write(IClassProperty* node, const wchar_t* key, const CFill* fill)
{
    if (fill)
        if (const char* className = fill->GetOutputRuntimeClassName())
            node->AddProperty(key)->WriteObject(className, fill);
}

void Read(IClassProperty* node, const wchar_t* key, std::unique_ptr<CFill>& fill, std::unique_ptr<CFill> (*none)())
{
    IClassProperty* child = node->GetChild(key);
    if (!child) {
        fill = none();
        return;
    }
    std::unique_ptr<CFill> read(ReadNodeObject<CFill>(child));
    if (!read)
        return;
    if (!read->IsValid()) {
        read = none();
        if (IPropSession* session = node->GetSession())
            session->AddWarning(OCResString(kBrokenFillWarning).AsCString());
    }
    fill = std::move(read);
}

} // namespace AttFill

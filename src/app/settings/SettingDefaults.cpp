#include "app/settings/SettingDefaults.h"

namespace {

template <class T>
void RegisterValue(OCAttributesMgr& target, const OCAttributesMgr& source, std::wstring_view key, T value)
{
    source.Get(key, value);  // unchanged unless the source holds that type
    target.Set(key, value);
}

} // namespace

void RegisterDefault(OCAttributesMgr& target, const OCAttributesMgr& source, std::wstring_view key, bool def)
{
    RegisterValue(target, source, key, def);
}

void RegisterDefault(OCAttributesMgr& target, const OCAttributesMgr& source, std::wstring_view key, int def)
{
    RegisterValue(target, source, key, def);
}

void RegisterDefault(OCAttributesMgr& target, const OCAttributesMgr& source, std::wstring_view key, double def)
{
    RegisterValue(target, source, key, def);
}

void RegisterDefault(OCAttributesMgr& target, const OCAttributesMgr& source, std::wstring_view key,
                     std::wstring_view def)
{
    RegisterValue(target, source, key, std::wstring(def));
}

void RegisterDefault(OCAttributesMgr& target, const OCAttributesMgr& source, std::wstring_view key,
                     const OCAttrRect& def)
{
    RegisterValue(target, source, key, def);
}

void RegisterDefault(OCAttributesMgr& target, const OCAttributesMgr& source, std::wstring_view key,
                     const CRuntimeClass* kind, const std::function<std::unique_ptr<CObject>()>& def)
{
    const CObject* held = nullptr;
    if (source.GetConst(key, held) && (!kind || held->IsKindOf(kind))) {
        if (&source != &target && target.Set(key, *held))
            return;
        if (&source == &target)
            return;  // the target's own value stays
    }
    target.Set(key, def());
}

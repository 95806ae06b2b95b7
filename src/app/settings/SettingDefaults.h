#pragma once
// One rule for every coded default: the target takes the source's value when
// the source holds the key with the right type, else the default. The source
// may be the target itself.

#include "platform/common/config/OCAttributesMgr.h"

#include <functional>
#include <memory>
#include <string_view>

void RegisterDefault(OCAttributesMgr& target, const OCAttributesMgr& source, std::wstring_view key, bool def);
void RegisterDefault(OCAttributesMgr& target, const OCAttributesMgr& source, std::wstring_view key, int def);
void RegisterDefault(OCAttributesMgr& target, const OCAttributesMgr& source, std::wstring_view key, double def);
void RegisterDefault(OCAttributesMgr& target, const OCAttributesMgr& source, std::wstring_view key,
                     std::wstring_view def);
void RegisterDefault(OCAttributesMgr& target, const OCAttributesMgr& source, std::wstring_view key,
                     const OCAttrRect& def);
// An object setting: the source's object counts when it is of `kind`.
void RegisterDefault(OCAttributesMgr& target, const OCAttributesMgr& source, std::wstring_view key,
                     const CRuntimeClass* kind, const std::function<std::unique_ptr<CObject>()>& def);

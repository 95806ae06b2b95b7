#pragma once
// The settings trees of another version of the program, to import from.

#include "platform/system/OCAppRegistry.h"

#include <string>
#include <string_view>

class OCForeignRegistry : public OCAppRegistry {
public:
    // The same names as OCAppRegistry::InitInstance, for that version.
    bool Init(std::wstring_view companyKey, std::wstring_view sharedKey, std::wstring_view product,
              std::wstring_view version, std::wstring_view miscSection)
    {
        return InitInstance(companyKey, sharedKey, product, version, miscSection);
    }

    // The version before "<n>.0": "<n-1>.0"; empty when there is none
    // ("0.0", or a name that is not a number).
    static std::wstring Decrement(std::wstring_view versionName);
};

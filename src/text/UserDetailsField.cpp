#include "text/UserDetailsField.h"

#include "text/userdetails/BusinessSetUserDetails.h"
#include "text/userdetails/CustomUserDetails.h"
#include "text/userdetails/HomeUserDetails.h"

#include <mutex>

namespace UserDetailsField {

namespace {

struct Entry {
    const wchar_t* name;
    const wchar_t* label;
    Group group;
};

const Entry kFields[kCount] = {
    {L"UserName", L"(Home) Name", kHome},
    {L"HomeAddress1", L"(Home) Address Line 1", kHome},
    {L"HomeAddress2", L"(Home) Address Line 2", kHome},
    {L"HomeAddress3", L"(Home) Address Line 3", kHome},
    {L"HomeAddress4", L"(Home) Address Line 4", kHome},
    {L"HomePhone", L"(Home) Phone", kHome},
    {L"HomeFax", L"(Home) Fax", kHome},
    {L"HomeMobile", L"(Home) Mobile", kHome},
    {L"HomeEmail", L"(Home) Email", kHome},
    {L"HomeWeb", L"(Home) Web Site URL", kHome},
    {L"CompanyName", L"(Business) Company", kBusiness},
    {L"WorkAddress1", L"(Business) Address Line 1", kBusiness},
    {L"WorkAddress2", L"(Business) Address Line 2", kBusiness},
    {L"WorkAddress3", L"(Business) Address Line 3", kBusiness},
    {L"WorkAddress4", L"(Business) Address Line 4", kBusiness},
    {L"WorkJob", L"(Business) Job Title", kBusiness},
    {L"WorkPhone", L"(Business) Phone", kBusiness},
    {L"WorkMobile", L"(Business) Mobile", kBusiness},
    {L"WorkFax", L"(Business) Fax", kBusiness},
    {L"WorkEmail", L"(Business) Email", kBusiness},
    {L"WorkMotto", L"(Business) Motto", kBusiness},
    {L"WorkWeb", L"(Business) Web Site URL", kBusiness},
    {L"Custom1", L"Custom1", kCustom},
    {L"Custom2", L"Custom2", kCustom},
    {L"Custom3", L"Custom3", kCustom},
    {L"Custom4", L"Custom4", kCustom},
    {L"Custom5", L"Custom5", kCustom},
    {L"Custom6", L"Custom6", kCustom},
    {L"WorkUserName", L"(Business) Name", kBusiness},
};

const Entry& At(int field)
{
    return kFields[field >= 0 && field < kCount ? field : 0];
}

} // namespace

const wchar_t* GetName(int field)
{
    return At(field).name;
}

const wchar_t* GetLabel(int field)
{
    return At(field).label;
}

Group GetGroup(int field)
{
    return At(field).group;
}

int FromName(const std::wstring& name)
{
    for (int i = 0; i < kCount; ++i)
        if (name == kFields[i].name)
            return i;
    return -1;
}

} // namespace UserDetailsField

namespace {

// The sets read so far; composition may ask from more than one thread.
struct CurrentSets {
    std::mutex lock;
    HomeUserDetails home;
    bool homeLoaded = false;
    BusinessSetUserDetails business;
    std::wstring businessName;
    bool businessLoaded = false;
    CustomUserDetails custom;
    bool customLoaded = false;
};

// Call with the lock held.
const CustomUserDetails& LoadedCustom(CurrentSets& sets)
{
    if (!sets.customLoaded) {
        sets.custom.Load();
        sets.customLoaded = true;
    }
    return sets.custom;
}

CurrentSets& Current()
{
    static CurrentSets sets;
    return sets;
}

} // namespace

std::wstring GetUserDetailsValue(int field, const std::wstring& businessSet)
{
    const wchar_t* name = UserDetailsField::GetName(field);
    CurrentSets& sets = Current();
    const std::lock_guard<std::mutex> guard(sets.lock);
    switch (UserDetailsField::GetGroup(field)) {
    case UserDetailsField::kHome:
        if (!sets.homeLoaded) {
            sets.home.Load();
            sets.homeLoaded = true;
        }
        return sets.home.Get(name);
    case UserDetailsField::kBusiness:
        if (!sets.businessLoaded || sets.businessName != businessSet) {
            // A set that cannot be read falls back to the default set.
            if (businessSet.empty() || !sets.business.Load(businessSet))
                sets.business.Load(L"Default");
            sets.businessName = businessSet;
            sets.businessLoaded = true;
        }
        return sets.business.Get(name);
    case UserDetailsField::kCustom:
        return LoadedCustom(sets).Get(name);
    }
    return {};
}

std::wstring GetUserDetailsLabel(int field)
{
    if (UserDetailsField::GetGroup(field) != UserDetailsField::kCustom)
        return UserDetailsField::GetLabel(field);
    CurrentSets& sets = Current();
    const std::lock_guard<std::mutex> guard(sets.lock);
    const std::wstring& label = LoadedCustom(sets).Get(CustomUserDetails::LabelKey(UserDetailsField::GetName(field)));
    return label.empty() ? UserDetailsField::GetLabel(field) : label;
}

void InvalidateHomeUserDetails()
{
    const std::lock_guard<std::mutex> guard(Current().lock);
    Current().homeLoaded = false;
}

void InvalidateBusinessUserDetails()
{
    const std::lock_guard<std::mutex> guard(Current().lock);
    Current().businessLoaded = false;
}

void InvalidateCustomUserDetails()
{
    const std::lock_guard<std::mutex> guard(Current().lock);
    Current().customLoaded = false;
}

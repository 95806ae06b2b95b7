#pragma once
// Property-bag form of a document summary, for the "summary" fork of a
// package: one attribute per field ("Title", "Author", "AppName", ...).
// Text and counts that hold their empty value are left out unless the bag
// saves defaults; reading sets the fields present, and the others to their
// empty value only when the bag loads defaults.

class IClassProperty;
class OCFFSummaryInfo;

namespace OCFFSummaryInfoProps {

bool GetProperties(const OCFFSummaryInfo& info, IClassProperty* node);
bool SetProperties(OCFFSummaryInfo& info, IClassProperty* node);

} // namespace OCFFSummaryInfoProps

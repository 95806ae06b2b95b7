#pragma once
// Stores an object's own record into memory and reads it back into another.

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"

namespace vt::test {

template <class T>
void ArchiveRoundTrip(T& source, T& target)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        source.Serialize(ar);
        ar.Close();
    }
    CMemFile in(file.GetData());
    CArchive ar(&in, CArchive::load);
    target.Serialize(ar);
}

} // namespace vt::test

#pragma once
// Carries the binary parts of a property session (pictures, fonts) beside its
// XML forks; the XML holds only their ids.

#include <string>
#include <string_view>

class IMarshall {
public:
    virtual ~IMarshall() = default;
    // Stores bytes; answers the id to write into the XML, or a negative value on failure.
    virtual long StoreBinary(std::string_view bytes) = 0;
    // The bytes of an id; false when there are none.
    virtual bool LoadBinary(long id, std::string& bytes) = 0;
    // Stores bytes under a fixed name; false on failure.
    virtual bool StoreRootBinary(std::string_view name, std::string_view bytes) = 0;
    virtual bool LoadRootBinary(std::string_view name, std::string& bytes) = 0;
};

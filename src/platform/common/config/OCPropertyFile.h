#pragma once
// A file holding one object's property bag: a package whose fork "document"
// is the object, with the class list beside it. Settings, galleries and option
// sets are kept this way.

#include <filesystem>
#include <functional>
#include <string>

class IPropHandler;
class OCClassPropertySession;

using OCPropertySessionSetup = std::function<void(OCClassPropertySession&)>;

// Writes the object to `path`, creating its folder. The file is replaced only
// once the new one is complete: a failure leaves the old file as it was. With
// `reportErrors` the archive error reaches the user.
bool OCSavePropertyFile(const std::filesystem::path& path, const IPropHandler& object, bool reportErrors = false,
                        const OCPropertySessionSetup& setup = {});

// Reads the file into the existing object. False, with nothing read, for a
// missing or empty file, a damaged package or a package without the fork
// "document". A file that is not a package is read as the object's own
// archive record when the object has one.
bool OCLoadPropertyFile(const std::filesystem::path& path, IPropHandler& object,
                        const OCPropertySessionSetup& setup = {});

// The same package held in memory: snapshots, clipboard data and objects kept
// inside other records. Saving answers the package's bytes, empty on failure.
std::string OCSavePropertyBytes(const IPropHandler& object, const OCPropertySessionSetup& setup = {});
// False, with nothing read, when the bytes are not such a package.
bool OCLoadPropertyBytes(std::string bytes, IPropHandler& object, const OCPropertySessionSetup& setup = {});

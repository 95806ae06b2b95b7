#pragma once
// Registration, record round trips and small fixtures for the shape kind tests.
#include "objects/DrawObject.h"
#include "platform/classlib/CArchive.h"

#include <functional>
#include <memory>
#include <string>

class CObject;

void RegisterShapeTestClasses();

// The object's archive with its class tag.
std::string ArchiveBytes(const DrawObject& object);
// Reads an object archived with its class tag; throws on a damaged archive.
std::unique_ptr<DrawObject> ReadArchived(const std::string& bytes);
// Writes the object with its class tag and reads it back.
std::unique_ptr<DrawObject> ArchiveRoundTrip(const DrawObject& object);
// The object's named properties read into a new object of the class the bag
// names (its output class name); null when the read fails.
std::unique_ptr<DrawObject> PropertyRoundTrip(const DrawObject& object, bool saveDefaults = false);

// The object's named properties as the XML of a session's "Main" fork.
std::string PropertyXml(const DrawObject& object);
// The object stored under "Object" in such a fork; null when it does not read.
std::unique_ptr<DrawObject> ReadPropertyXml(const std::string& xml);

// A record as an older writer made it: the own schema, the base record
// (written by `base`), then the fields.
std::string OldRecord(int schema, const std::function<void(CArchive&)>& base,
                      const std::function<void(CArchive&)>& fields);
// Reads a record into the object through its Serialize.
void ReadRecord(CObject& object, const std::string& bytes);

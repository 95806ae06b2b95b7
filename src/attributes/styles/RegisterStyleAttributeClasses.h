#pragma once
// Makes the object-style attributes of this folder known to the archive by name.
void RegisterStyleAttributeClasses();

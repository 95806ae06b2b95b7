#pragma once
// Makes the repeating area's classes known to the archive by name.
void RegisterMergeClasses();

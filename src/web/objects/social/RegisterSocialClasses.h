#pragma once
// Makes the share-button base known to the archive by name.
void RegisterSocialClasses();

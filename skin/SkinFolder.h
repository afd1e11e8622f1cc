#ifndef SKINFOLDER_H
#define SKINFOLDER_H

#include <QString>

// Folder of the running executable (the host's folder when the module is
// loaded into it). Works before the application object exists too.
QString ApplicationFolder();

// The default skin picture folder: ApplicationFolder() + "/Resources/Skin/".
QString DefaultSkinFolder();

#endif // SKINFOLDER_H

// A picture from outside (a card's photo, the letterhead's icon, a picture slot) through the
// program's loaders: the printing picture's, which takes the largest image of a file of several,
// and the picture slots', which reads a picture scaled to the size it is shown at.

#include "FuzzSupport.h"
#include "media/PictureFiles.h"
#include "platform/print/Picture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::application();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path =
        fuzzsupport::writeInput(fuzzsupport::workFolder(), QStringLiteral("picture"), data, size);
    QString error;
    printing::Picture::Load(path, &error);
    media::readPicture(path, QSize(640, 480), &error);
    return 0;
}

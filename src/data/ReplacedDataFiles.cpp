#include "data/ReplacedDataFiles.h"

#include "data/DataFeedback.h"
#include "lang/dilmetni.h"
#include "platform/dao/ReplacedFile.h"

#include <utility>

void tellWhenDataFilesReplaced()
{
    dao::setReplacedFileNotice([told = false](const QString&) mutable {
        // Every later save is refused the same way; the reason is told once.
        if (std::exchange(told, true))
            return;
        dataFeedback().reportError(dilmetni(QStringLiteral("msgverilerdegisti")));
    });
}

// The record files of the Data folder as another workstation, a damaged disk or a copied
// folder may leave them: the bytes of the input as the messages (Data/message.dat), the
// address list (Data/List.dat) and the window settings (Data/setting.dat), read as the program
// reads them.

#include "FuzzSupport.h"
#include "core/ProgramVariables.h"
#include "core/SettingRecords.h"
#include "data/MessageFiles.h"
#include "data/SettingFile.h"
#include "platform/files/FileError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::application();
    programyolu = fuzzsupport::workFolder() + QStringLiteral("/");
    QDir().mkpath(programyolu + QStringLiteral("Data"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = programyolu + QStringLiteral("Data");
    for (const char* name : {"message.dat", "List.dat", "setting.dat"})
        fuzzsupport::writeInput(folder, QString::fromLatin1(name), data, size);
    try {
        countMessages();
        listMessages(QStringLiteral("Dr"), [](const mesajkaydi&) { return true; });
        readAddressList();
        openSettingFile();
        const qint64 records = std::min<qint64>(qint64(size) / settingRecordLength + 1, 64);
        for (int number = 1; number <= records; ++number) {
            readSettingRecord(number);
            isOwnSettingRecord(QStringLiteral("FrmMain"));
        }
        closeSettingFile();
    } catch (const files::FileError&) {
        // A file the program cannot read or write is reported by it as such; not a fault.
        closeSettingFile();
    }
    return 0;
}

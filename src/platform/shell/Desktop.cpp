/*
 * Turns texts into URLs or program starts and hands them to the desktop. Web, mail and document
 * calls build a URL and meet in openUrl(), where an empty or invalid URL ends as false; the URL
 * builders therefore signal a refused text by returning an empty URL. Just before acting,
 * openUrl() and startProgram() ask the recorder, which in tests takes the call and supplies the
 * result.
 */
#include "platform/shell/Desktop.h"

#include "platform/shell/ShellRecorder.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace shell {

namespace {

bool openUrl(const QUrl& url)
{
    // Checked before the recorder is asked, so a refused address leaves no recorded call.
    if (!url.isValid() || url.isEmpty())
        return false;
    bool outcome = false;
    if (detail::recorded(testing::ShellCall{url, {}, {}, {}}, outcome))
        return outcome;
    return QDesktopServices::openUrl(url);
}

} // namespace

QUrl webUrl(const QString& address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return {};
    QUrl url(text, QUrl::StrictMode);
    if (url.scheme().isEmpty())
        url = QUrl(QStringLiteral("http://") + text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The host is required too, since "http:" alone has an accepted scheme but leads nowhere.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return {};
    return url;
}

QUrl mailtoUrl(const QString& address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return {};
    // Everything but the characters of a plain address is encoded, "?", "&", "#", "%",
    // ",", blanks and line breaks included, so the mail program sees one recipient and no
    // header fields.
    const QByteArray encoded = QUrl::toPercentEncoding(text, "@+");
    return QUrl::fromEncoded("mailto:" + encoded, QUrl::StrictMode);
}

bool openWebAddress(const QString& address)
{
    return openUrl(webUrl(address));
}

bool openMailAddress(const QString& address)
{
    return openUrl(mailtoUrl(address));
}

bool isPlainMailAddress(const QString& address)
{
    if (address.trimmed().isEmpty())
        return false;
    // The untrimmed text is searched, so a line break at the very end is refused as well, although
    // mailtoUrl() would trim it away.
    for (const QChar character : address)
        if (character.category() == QChar::Other_Control || character.category() == QChar::Separator_Line ||
            character.category() == QChar::Separator_Paragraph || character == QLatin1Char('?') ||
            character == QLatin1Char('&'))
            return false;
    return true;
}

bool openPlainMailAddress(const QString& address)
{
    return isPlainMailAddress(address) && openMailAddress(address);
}

bool openDocument(const QString& path)
{
    if (path.isEmpty())
        return false;
    // A relative path is resolved against the current working directory, because the desktop needs
    // a full file URL.
    return openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    if (program.isEmpty())
        return false;
    bool outcome = false;
    if (detail::recorded(testing::ShellCall{{}, program, arguments, workingFolder}, outcome))
        return outcome;
    // True means that the program was started; how it ends is not reported.
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace shell

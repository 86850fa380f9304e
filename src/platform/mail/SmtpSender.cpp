#include "platform/mail/SmtpSender.h"

#include "platform/mail/MailAddress.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace mail {

namespace {

struct EasyFree {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MimeFree {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
struct ListFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Easy = std::unique_ptr<CURL, EasyFree>;
using Mime = std::unique_ptr<curl_mime, MimeFree>;
using List = std::unique_ptr<curl_slist, ListFree>;

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void append(List& list, const QByteArray& line)
{
    curl_slist* grown = curl_slist_append(list.get(), line.constData());
    if (grown == nullptr)
        throw std::bad_alloc();
    (void)list.release();
    list.reset(grown);
}

// Every line break as CR LF, the form a mail's text lines take.
QByteArray crlfText(const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return lines.toUtf8();
}

QByteArray angleAddress(const QString& address)
{
    return "<" + address.toLatin1() + ">";
}

QByteArray dateHeader()
{
    // The English day and month names that RFC 5322 requires, whatever the user's language.
    const QDateTime now = QDateTime::currentDateTime();
    const QString text = QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss "));
    const int offset = now.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? u'-' : u'+')
                             .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
    return "Date: " + (text + zone).toLatin1();
}

QByteArray messageIdHeader(const QString& from)
{
    const QString domain = from.mid(from.indexOf(u'@') + 1);
    return "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
           domain.toLatin1() + ">";
}

QByteArray serverUrl(const SmtpServer& server)
{
    const QString scheme = server.security == SmtpServer::Tls ? QStringLiteral("smtps") : QStringLiteral("smtp");
    return QStringLiteral("%1://%2:%3").arg(scheme, server.host).arg(server.port).toLatin1();
}

MailOutcome failed(CURLcode code, const char* buffer, long reply)
{
    QString detail = QString::fromUtf8(buffer);
    if (detail.isEmpty())
        detail = QString::fromUtf8(curl_easy_strerror(code));
    if (reply != 0)
        detail += QStringLiteral(" (%1)").arg(reply);
    return {MailOutcome::Failed, detail};
}

} // namespace

bool isUsableServer(const SmtpServer& server)
{
    static const QRegularExpression hostPattern(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    return server.port >= 1 && server.port <= 65535 && server.host.size() <= 253 &&
           hostPattern.match(server.host).hasMatch() && !hasLineBreak(server.user);
}

QByteArray encodedSubject(const QString& subject)
{
    bool plain = true;
    for (const QChar c : subject)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            plain = false;
    if (plain && !subject.contains(QStringLiteral("=?")))
        return subject.toLatin1();
    // Each word carries at most 45 bytes of UTF-8 (60 in base64, 72 with its frame), split
    // between characters, never inside one.
    QByteArray words;
    QByteArray chunk;
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!words.isEmpty())
            words += ' ';
        words += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < subject.size(); ++i) {
        qsizetype length = 1;
        if (subject.at(i).isHighSurrogate() && i + 1 < subject.size())
            length = 2;
        const QByteArray character = subject.mid(i, length).toUtf8();
        if (chunk.size() + character.size() > 45)
            flush();
        chunk += character;
        i += length - 1;
    }
    flush();
    return words;
}

MailOutcome sendBySmtp(const SmtpServer& server, const MailMessage& message)
{
    if (!isUsableServer(server))
        return {MailOutcome::Refused, QStringLiteral("the mail server \"%1\" is not a usable host name").arg(server.host)};
    if (!message.bcc.isEmpty())
        return {MailOutcome::Refused, QStringLiteral("blind copies go through the mail program")};
    if (MailOutcome check = checkMessage(message, true); !check.sent())
        return check;

    initialiseCurlOnce();
    const Easy easy(curl_easy_init());
    if (!easy)
        return {MailOutcome::Failed, QStringLiteral("libcurl could not start")};
    CURL* handle = easy.get();
    char errors[CURL_ERROR_SIZE] = {};

    const QByteArray url = serverUrl(server);
    const QByteArray from = angleAddress(message.from);
    const QByteArray user = server.user.toUtf8();
    const QByteArray password = server.password.toUtf8();
    List recipients;
    for (const QString& address : message.to)
        append(recipients, angleAddress(address));

    List headers;
    append(headers, dateHeader());
    append(headers, "From: " + from);
    append(headers, "To: " + message.to.join(QStringLiteral(", ")).toLatin1());
    append(headers, "Subject: " + encodedSubject(message.subject));
    append(headers, messageIdHeader(message.from));

    const Mime mime(curl_mime_init(handle));
    curl_mimepart* text = curl_mime_addpart(mime.get());
    const QByteArray body = crlfText(message.body);
    curl_mime_data(text, body.constData(), static_cast<size_t>(body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    if (!message.attachment.isEmpty()) {
        curl_mimepart* file = curl_mime_addpart(mime.get());
        const QByteArray path = QFileInfo(message.attachment).absoluteFilePath().toLocal8Bit();
        const QByteArray name = QFileInfo(message.attachment).fileName().toUtf8();
        if (curl_mime_filedata(file, path.constData()) != CURLE_OK)
            return {MailOutcome::Refused, QStringLiteral("attachment \"%1\" cannot be read").arg(message.attachment)};
        curl_mime_filename(file, name.constData());
        curl_mime_type(file, "application/octet-stream");
        curl_mime_encoder(file, "base64");
    }

    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errors);
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(server.timeoutSeconds));
    if (server.security == SmtpServer::StartTls)
        curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!server.user.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, mime.get());

    const CURLcode result = curl_easy_perform(handle);
    if (result == CURLE_OK)
        return {};
    long reply = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply);
    return failed(result, errors, reply);
}

} // namespace mail

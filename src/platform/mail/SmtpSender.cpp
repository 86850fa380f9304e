#include "platform/mail/SmtpSender.h"

#include "platform/mail/MailAddress.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <sys/socket.h>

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

// RFC 2047 encoded words of the whole text. Each word carries at most 45 bytes of UTF-8 (60 in
// base64, 72 with its frame), split between characters, never inside one.
QByteArray encodedWords(const QString& text)
{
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
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            length = 2;
        const QByteArray character = text.mid(i, length).toUtf8();
        if (chunk.size() + character.size() > 45)
            flush();
        chunk += character;
        i += length - 1;
    }
    flush();
    return words;
}

// A name that may stand between quotes as it is: printable ASCII without quote or backslash.
bool isPlainName(const QString& name)
{
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e || c == u'"' || c == u'\\')
            return false;
    return !name.contains(QStringLiteral("=?"));
}

// RFC 2231's extended value: the charset, an empty language and the UTF-8 bytes with every
// byte but the attribute characters percent-encoded.
QByteArray extendedValue(const QString& text)
{
    return "UTF-8''" + text.toUtf8().toPercentEncoding(QByteArray("!#$&+^`{}|~"));
}

// How long a Cancel waits for the server's answer to a message that has gone out, so that a
// message the server took a moment later is still reported sent.
constexpr qint64 answerWaitAfterCancelMs = 3000;

// What one exchange has heard from the server so far, kept by libcurl's callbacks on the
// thread that runs the exchange.
struct Exchange {
    const std::atomic_bool* cancelled = nullptr;
    // The whole exchange's limit, from its start.
    QElapsedTimer clock;
    qint64 limitMs = 0;
    // The server has answered DATA with 354: the message is going out, and from here on only
    // the server's answer tells whether it was taken.
    bool dataAccepted = false;
    // The server has answered the message (250 after 354): it was taken, whatever follows.
    bool messageTaken = false;
    // The closing QUIT has gone out; its answer tells nothing more.
    bool quitSent = false;
    // Why the exchange was broken off: its limit, or a Cancel that waited for the answer.
    bool overLimit = false;
    QElapsedTimer sinceCancel;
    // The connection's socket, shut once the exchange is broken off.
    curl_socket_t socket = CURL_SOCKET_BAD;
    QList<QByteArray> replies; // the server's reply lines, in the order they came
};

int noteSocket(void* exchange, curl_socket_t socket, curlsocktype)
{
    static_cast<Exchange*>(exchange)->socket = socket;
    return CURL_SOCKOPT_OK;
}

// Breaks the exchange off. The socket is shut as well: libcurl, broken off, still sends QUIT
// and waits up to a second for its answer, which a shut socket ends at once.
int breakOff(Exchange& exchange)
{
    if (exchange.socket != CURL_SOCKET_BAD)
        ::shutdown(exchange.socket, SHUT_RDWR);
    return 1;
}

// The server's line that carried the reply code, its last one when several did.
QByteArray replyLine(const QList<QByteArray>& replies, long reply)
{
    const QByteArray code = QByteArray::number(reply);
    for (auto it = replies.crbegin(); it != replies.crend(); ++it)
        if (it->startsWith(code))
            return *it;
    return {};
}

// The server's reply lines, as libcurl reads them.
int heardFromServer(CURL*, curl_infotype type, char* data, size_t size, void* exchange)
{
    auto* heard = static_cast<Exchange*>(exchange);
    if (type == CURLINFO_HEADER_OUT && size >= 4 && qstrncmp(data, "QUIT", 4) == 0)
        heard->quitSent = true;
    if (type != CURLINFO_HEADER_IN)
        return 0;
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size)).trimmed();
    if (line.size() >= 3) {
        heard->replies.append(line);
        if (line.startsWith("354"))
            heard->dataAccepted = true;
        else if (heard->dataAccepted && line.startsWith("250"))
            heard->messageTaken = true;
    }
    return 0;
}

// Called by libcurl at least once a second while the exchange runs, its waits for the server's
// answers (the one to QUIT at the end among them) included; returning 1 breaks it off. At the
// exchange's limit it ends, whatever the server does: libcurl's own limit leaves a wait for an
// answer of two minutes more. A Cancel ends it at once until the server has taken DATA; then it
// waits a little for the server's answer, since a message broken off after its end had been
// sent would be stored by the server and still be reported as not sent.
int watchExchange(void* exchange, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* heard = static_cast<Exchange*>(exchange);
    if (heard->clock.elapsed() >= heard->limitMs) {
        heard->overLimit = true;
        return breakOff(*heard);
    }
    if (heard->messageTaken && heard->quitSent)
        return breakOff(*heard);
    if (heard->cancelled == nullptr || !heard->cancelled->load())
        return 0;
    if (!heard->dataAccepted || heard->messageTaken)
        return breakOff(*heard);
    if (!heard->sinceCancel.isValid())
        heard->sinceCancel.start();
    return heard->sinceCancel.elapsed() >= answerWaitAfterCancelMs ? breakOff(*heard) : 0;
}

// The words of a server's reply line without its reply code and enhanced status code
// ("550 5.1.1 Mailbox unavailable" gives "Mailbox unavailable"), printable ASCII only and
// short, for the user to read after the program's own words.
QString replyWords(const QByteArray& line)
{
    static const QRegularExpression codes(QStringLiteral("^\\d{3}[ -]?(\\d\\.\\d{1,3}\\.\\d{1,3} )?"));
    QString words = QString::fromLatin1(line).remove(codes);
    for (QChar& c : words)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            c = u' ';
    words = words.simplified();
    constexpr qsizetype longest = 120;
    if (words.size() > longest)
        words = words.left(longest - 3) + QStringLiteral("...");
    return words;
}

// The fault of a failed exchange, from libcurl's code, its error text and the server's reply.
MailFault faultOf(CURLcode code, const QString& text, long reply)
{
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        return MailFault::Cancelled;
    case CURLE_OPERATION_TIMEDOUT:
        return MailFault::Timeout;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return MailFault::Login;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return MailFault::Security;
    case CURLE_READ_ERROR:
        return MailFault::Attachment;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_GOT_NOTHING:
        return MailFault::Connection;
    default:
        break;
    }
    if (reply == 535 || reply == 534 || reply == 530)
        return MailFault::Login;
    if (reply >= 400) {
        if (text.startsWith(QStringLiteral("RCPT")))
            return MailFault::RecipientRefused;
        return MailFault::MessageRefused;
    }
    if (code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_WEIRD_SERVER_REPLY)
        return MailFault::Connection;
    return MailFault::Other;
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

MailOutcome failed(CURLcode code, const char* buffer, long reply, const QList<QByteArray>& replies)
{
    QString detail = QString::fromUtf8(buffer);
    if (detail.isEmpty())
        detail = QString::fromUtf8(curl_easy_strerror(code));
    const MailFault fault = faultOf(code, detail, reply);
    if (reply != 0)
        detail += QStringLiteral(" (%1)").arg(reply);
    MailOutcome outcome{MailOutcome::Failed, detail, fault, int(reply)};
    // The server's own words, where it refused something.
    if (reply >= 400 && fault != MailFault::Cancelled && fault != MailFault::Timeout)
        outcome.serverWords = replyWords(replyLine(replies, reply));
    return outcome;
}

} // namespace

QByteArray dateValue(const QDateTime& moment)
{
    // The English day and month names that RFC 5322 requires, whatever the user's language.
    const QString text = QLocale::c().toString(moment, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss "));
    const int minutes = moment.offsetFromUtc() / 60;
    const QString zone = QString(minutes < 0 ? u'-' : u'+') +
                         QStringLiteral("%1%2")
                             .arg(qAbs(minutes) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(minutes) % 60, 2, 10, QLatin1Char('0'));
    return (text + zone).toLatin1();
}

QList<QByteArray> attachmentHeaders(const QString& fileName)
{
    if (isPlainName(fileName)) {
        const QByteArray quoted = '"' + fileName.toLatin1() + '"';
        return {"Content-Type: application/octet-stream; name=" + quoted,
                "Content-Disposition: attachment; filename=" + quoted};
    }
    // Mail programs that read RFC 2231 take "filename*"; the encoded words of the type's "name"
    // serve those that do not.
    return {"Content-Type: application/octet-stream; name=\"" + encodedWords(fileName) + '"',
            "Content-Disposition: attachment; filename*=" + extendedValue(fileName)};
}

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
    return encodedWords(subject);
}

MailOutcome sendBySmtp(const SmtpServer& server, const MailMessage& message, const std::atomic_bool* cancelled)
{
    if (!isUsableServer(server))
        return {MailOutcome::Refused, QStringLiteral("the mail server \"%1\" is not a usable host name").arg(server.host),
                MailFault::ServerSetting};
    if (!message.bcc.isEmpty())
        return {MailOutcome::Refused, QStringLiteral("blind copies go through the mail program"), MailFault::Other};
    if (MailOutcome check = checkMessage(message, true); !check.sent())
        return check;

    initialiseCurlOnce();
    const Easy easy(curl_easy_init());
    if (!easy)
        return {MailOutcome::Failed, QStringLiteral("libcurl could not start"), MailFault::Other};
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
    append(headers, "Date: " + dateValue(QDateTime::currentDateTime()));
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
        if (curl_mime_filedata(file, path.constData()) != CURLE_OK)
            return {MailOutcome::Refused, QStringLiteral("attachment \"%1\" cannot be read").arg(message.attachment),
                    MailFault::Attachment};
        // The part's own headers stand in place of the ones libcurl would write from the file
        // name, which it gives as raw bytes.
        List partHeaders;
        for (const QByteArray& line : attachmentHeaders(QFileInfo(message.attachment).fileName()))
            append(partHeaders, line);
        curl_mime_headers(file, partHeaders.release(), 1);
        curl_mime_encoder(file, "base64");
    }

    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errors);
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 20L);
    // The limit is kept by watchExchange, which breaks the connection off; libcurl's own limit,
    // a little later, only backs it up, since at that limit it still waits for the answer to a
    // QUIT. Each wait for an answer is within the limit too, and the connection is closed (its
    // QUIT sent and answered) inside the exchange, where watchExchange bounds it, not when the
    // handle goes, where only libcurl's own two minutes would.
    const long limitMs = static_cast<long>(std::max(1, server.timeoutSeconds)) * 1000L;
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limitMs + 2000L);
    curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>(std::max(1, server.timeoutSeconds)));
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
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
    Exchange exchange;
    exchange.cancelled = cancelled;
    exchange.limitMs = limitMs;
    exchange.clock.start();
    // The server's replies reach heardFromServer only, never the standard error.
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, heardFromServer);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(handle, CURLOPT_SOCKOPTFUNCTION, noteSocket);
    curl_easy_setopt(handle, CURLOPT_SOCKOPTDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, watchExchange);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);

    CURLcode result = curl_easy_perform(handle);
    // A message the server took is sent, whatever became of the exchange after it.
    if (result == CURLE_OK || exchange.messageTaken)
        return {};
    if (result == CURLE_ABORTED_BY_CALLBACK && exchange.overLimit)
        result = CURLE_OPERATION_TIMEDOUT;
    long reply = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply);
    return failed(result, errors, reply, exchange.replies);
}

} // namespace mail

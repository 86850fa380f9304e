/*
 * Writes a Python mail server into a temporary folder, runs it as a child process and reads its
 * results back from files. The child reports its port as one line on standard output, and that
 * line is also the sign that it is ready. After that the two sides share only the folder: one JSON
 * file for a message, one empty file for a connection. The child runs until its standard input is
 * closed, which the destructor does.
 */
#include "SmtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

// The port is found by binding a probe socket to port 0, reading the number the system chose and
// releasing it for the controller. A record is written under a .part name and then renamed, so a
// reader that lists *.json cannot meet a half-written one. The four-digit counter makes name order
// the order of arrival: 0002.json sorts before 0010.json. The sessions folder is made before the
// port is printed, so it is there once the constructor has its line. The daemon timer ends a
// forgotten process with exit code 2.
const char serverScript[] = R"PY(
import asyncio, base64, email, json, os, socket, sys, threading
from email import policy
from email.header import decode_header, make_header
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

outdir = sys.argv[1]
stopper = threading.Timer(120, lambda: os._exit(2))
stopper.daemon = True
stopper.start()

def authenticate(server, session, envelope, mechanism, auth_data):
    if isinstance(auth_data, LoginPassword) and auth_data.login == b"doktor" \
            and auth_data.password == "gizli şifre".encode():
        return AuthResult(success=True, auth_data="doktor")
    return AuthResult(success=False, handled=False)

class Handler:
    count = 0
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refused"):
            return "550 5.1.1 Mailbox unavailable"
        if address.startswith("slowrcpt"):
            await asyncio.sleep(2)
        envelope.rcpt_tos.append(address)
        return "250 OK"
    async def handle_DATA(self, server, session, envelope):
        Handler.count += 1
        raw = envelope.original_content or envelope.content
        msg = email.message_from_bytes(raw, policy=policy.default)
        text = msg.get_body(preferencelist=("plain",))
        attachments = []
        for part in msg.iter_attachments():
            name = part.get_param("name", header="content-type")
            attachments.append({"filename": part.get_filename(),
                                "content_type": part.get_content_type(),
                                "type_name": str(make_header(decode_header(name))) if isinstance(name, str) else None,
                                "data": base64.b64encode(part.get_payload(decode=True)).decode()})
        date = msg["Date"]
        login = session.auth_data if session.authenticated else None
        record = {"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos,
                  "login": login.decode() if isinstance(login, bytes) else login,
                  "header_names": [name for name, _ in msg.items()],
                  "from": str(msg["From"]), "to": str(msg["To"]), "subject": str(msg["Subject"]),
                  "date": str(msg["Date"]), "message_id": str(msg["Message-ID"]),
                  "date_parsed": date.datetime.isoformat() if date is not None and date.datetime else None,
                  "date_defects": [type(d).__name__ for d in date.defects] if date is not None else [],
                  "seven_bit": all(byte < 0x80 for byte in raw),
                  "content_type": msg.get_content_type(),
                  "text": text.get_content() if text is not None else None,
                  "text_charset": text.get_content_charset() if text is not None else None,
                  "attachments": attachments}
        path = os.path.join(outdir, "%04d.json" % Handler.count)
        with open(path + ".part", "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False)
        os.rename(path + ".part", path)
        if any(address.startswith("slowdata") for address in envelope.rcpt_tos):
            await asyncio.sleep(2)
        if any(address.startswith("silentdata") for address in envelope.rcpt_tos):
            await asyncio.sleep(90)
        if any(address.startswith("silentquit") for address in envelope.rcpt_tos):
            session.silent_quit = True
        return "250 Message accepted"
    async def handle_QUIT(self, server, session, envelope):
        if getattr(session, "silent_quit", False):
            await asyncio.sleep(90)
        return "221 Bye"

# Every connection made to the server, one empty file each beside the messages' folder.
sessions = os.path.join(os.path.dirname(outdir), "sessions")
os.makedirs(sessions, exist_ok=True)
class CountingSMTP(SMTP):
    made = 0
    def connection_made(self, transport):
        CountingSMTP.made += 1
        open(os.path.join(sessions, "%06d" % CountingSMTP.made), "w").close()
        super().connection_made(transport)

class CountingController(Controller):
    def factory(self):
        return CountingSMTP(self.handler, **self.SMTP_kwargs)

probe = socket.socket()
probe.bind(("127.0.0.1", 0))
port = probe.getsockname()[1]
probe.close()
controller = CountingController(Handler(), hostname="127.0.0.1", port=port, authenticator=authenticate,
                        auth_require_tls=False)
controller.start()
print(port, flush=True)
sys.stdin.read()
controller.stop()
)PY";

} // namespace

// Does not throw: on a failure port_ stays 0 or less, so running() is false and failure_ holds the
// reason. A test should look at running() before it uses port().
SmtpTestServer::SmtpTestServer()
{
    const QString script = folder_.filePath(QStringLiteral("server.py"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly) || file.write(serverScript) < 0) {
        failure_ = QStringLiteral("cannot write the server script");
        return;
    }
    // Closing flushes the buffered script to disk; Python must find it whole when it starts.
    file.close();
    // The script writes into this folder but does not make it, so it has to be there before the
    // first message.
    QDir(folder_.path()).mkdir(QStringLiteral("messages"));
    // aiosmtpd comes from Debian (scripts/setup), installed for the system's own interpreter,
    // which another python3 earlier on the PATH would not see.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                             : QStringLiteral("python3");
    // The second argument becomes outdir in the script, which puts its sessions folder beside it.
    // Both paths go as separate arguments without a shell, so spaces in them need no quoting.
    process_.start(python, {script, folder_.filePath(QStringLiteral("messages"))});
    if (!process_.waitForStarted(10000)) {
        failure_ = process_.errorString();
        return;
    }
    // Python and aiosmtpd start within seconds; a start-up that says nothing for 20 s failed.
    while (!process_.canReadLine() && process_.state() == QProcess::Running)
        if (!process_.waitForReadyRead(20000))
            break;
    // The loop above may also end because the process exited or stayed silent; the line is then
    // empty. "40213\n" is trimmed and gives port 40213, while an empty line or other text gives 0,
    // and what Python wrote to its error output is added to the failure.
    const QByteArray line = process_.readLine().trimmed();
    port_ = line.toInt();
    if (port_ <= 0)
        failure_ = QString::fromUtf8(line + process_.readAllStandardError());
}

// The end of standard input lets the script's last read return, and it then stops its controller
// in order. Only a process still alive after 10 s is killed. folder_ is declared before process_
// and so is destroyed after it, when the child no longer needs the files.
SmtpTestServer::~SmtpTestServer()
{
    // Covers a process that could not be started as well as one that has already ended by itself.
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.closeWriteChannel();
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

// Reads the folder afresh on each call, so a test can call it repeatedly while the server works. A
// record is there before the reply goes out: a message to a "slowdata" recipient shows up here
// about 2 s before the sender hears 250.
QList<QJsonObject> SmtpTestServer::messages() const
{
    QList<QJsonObject> found;
    const QDir dir(folder_.filePath(QStringLiteral("messages")));
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            found.append(QJsonDocument::fromJson(file.readAll()).object());
    }
    return found;
}

// Counts the empty files left by connection_made, so a connection that brought no message counts
// too.
int SmtpTestServer::connections() const
{
    return int(QDir(folder_.filePath(QStringLiteral("sessions"))).entryList(QDir::Files).size());
}

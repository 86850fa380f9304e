#include "BoxSources.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace boxsources {
namespace {

struct SourceFile {
    QString path; // under src/
    QString text;
};

QList<SourceFile> programSources()
{
    const QDir sources(testsupport::testSourceFolder() + QStringLiteral("/../src"));
    QList<SourceFile> files;
    QDirIterator each(sources.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QString path = sources.relativeFilePath(each.next());
        if (path.startsWith(QLatin1String("platform/ui/")))
            continue;
        QFile file(sources.filePath(path));
        if (file.open(QIODevice::ReadOnly))
            files.append({path, QString::fromUtf8(file.readAll())});
    }
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

int lineAt(const QString& text, qsizetype offset)
{
    return int(QStringView(text).left(offset).count(QLatin1Char('\n'))) + 1;
}

// The text between the bracket that opens at `open` and the one that closes it.
QString bracketed(const QString& text, qsizetype open)
{
    int depth = 0;
    for (qsizetype at = open; at < text.size(); ++at) {
        if (text[at] == QLatin1Char('('))
            ++depth;
        else if (text[at] == QLatin1Char(')') && --depth == 0)
            return text.mid(open + 1, at - open - 1);
    }
    return text.mid(open + 1);
}

// The first argument of an argument list: up to the first comma outside brackets.
QString firstArgument(const QString& arguments)
{
    int depth = 0;
    bool quoted = false;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QChar c = arguments[at];
        if (quoted) {
            if (c == QLatin1Char('\\'))
                ++at;
            else if (c == QLatin1Char('"'))
                quoted = false;
        } else if (c == QLatin1Char('"'))
            quoted = true;
        else if (c == QLatin1Char('(') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char('}'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0)
            return arguments.left(at);
    }
    return arguments;
}

QString joinedSpaces(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// The text a prompt is made from: the prompt itself, the statement that last gave a variable of
// it its value before the call, and the body of a function of the same file it calls.
QString promptSource(const QString& text, qsizetype callAt, const QString& prompt)
{
    static const QRegularExpression name(QStringLiteral("\\b([A-Za-z_]\\w*)\\b(\\s*\\()?"));
    QString source = prompt;
    for (auto each = name.globalMatch(prompt); each.hasNext();) {
        const QRegularExpressionMatch found = each.next();
        const QString identifier = QRegularExpression::escape(found.captured(1));
        if (found.captured(2).isEmpty()) {
            const QRegularExpression assigned(QStringLiteral("\\b%1\\s*=[^=]").arg(identifier));
            const qsizetype from = std::max<qsizetype>(0, callAt - 1500);
            qsizetype last = -1;
            for (auto at = assigned.globalMatch(text.mid(from, callAt - from)); at.hasNext();)
                last = from + at.next().capturedStart();
            if (last >= 0) {
                const QString statement = text.mid(last, text.indexOf(QLatin1Char(';'), last) - last);
                source += statement;
                // A key chosen into a variable: each of its texts is a key the prompt may be.
                if (QRegularExpression(QStringLiteral("dilmetni\\(\\s*%1\\s*\\)").arg(identifier))
                        .match(prompt)
                        .hasMatch())
                    for (auto literal =
                             QRegularExpression(QStringLiteral("\"(\\w+)\"")).globalMatch(statement);
                         literal.hasNext();)
                        source += QStringLiteral(" dilmetni(\"%1\")").arg(literal.next().captured(1));
            }
        } else {
            const QRegularExpression defined(
                QStringLiteral("^\\w[\\w:<> ]*\\b%1\\s*\\([^;{]*\\)\\s*(?:const\\s*)?\\{").arg(identifier),
                QRegularExpression::MultilineOption);
            const QRegularExpressionMatch body = defined.match(text);
            if (body.hasMatch())
                source +=
                    text.mid(body.capturedEnd(),
                             text.indexOf(QLatin1String("\n}"), body.capturedEnd()) - body.capturedEnd());
        }
    }
    return source;
}

// The language table's keys a text of the sources names (dilmetni's arguments written out).
QStringList keysIn(const QString& source)
{
    static const QRegularExpression key(
        QStringLiteral("dilmetni\\(\\s*(?:QStringLiteral\\(|QString::fromLatin1\\(|u)?\"(\\w+)\""));
    QStringList keys;
    for (auto each = key.globalMatch(source); each.hasNext();)
        keys << each.next().captured(1);
    return keys;
}

// The arguments of an argument list, split at the commas outside brackets.
QStringList argumentsOf(const QString& arguments)
{
    QStringList split;
    QString rest = arguments;
    while (!rest.isEmpty()) {
        const QString first = firstArgument(rest);
        split << first.trimmed();
        rest = rest.mid(first.size() + 1);
    }
    return split;
}

// A prompt handed in by the caller, a parameter of the function the call is in: the keys and
// texts the calls of that function give for it, in the same file or in the files that include
// the file's header. A caller that hands in a parameter of its own is followed to its callers in
// turn, `depth` callers up at most.
void keysOfCallers(const QList<SourceFile>& files, const SourceFile& file, qsizetype callAt,
                   QuestionSite& site, int depth = 3)
{
    if (depth == 0)
        return;
    static const QRegularExpression definition(QStringLiteral(
        "\\b(\\w+)\\s*\\(([^;{}()]*(?:\\([^()]*\\)[^;{}()]*)*)\\)\\s*(?:const\\s*)?(override\\s*)?\\{"));
    QRegularExpressionMatch enclosing;
    static const QStringList statements{QStringLiteral("if"), QStringLiteral("for"), QStringLiteral("while"),
                                        QStringLiteral("switch"), QStringLiteral("catch")};
    for (auto each = definition.globalMatch(file.text.left(callAt)); each.hasNext();)
        if (const QRegularExpressionMatch match = each.next(); !statements.contains(match.captured(1)))
            enclosing = match;
    if (!enclosing.hasMatch())
        return;
    const QStringList parameters = argumentsOf(enclosing.captured(2));
    QList<int> handedIn;
    for (int at = 0; at < parameters.size(); ++at) {
        const QString parameter = parameters[at].section(QRegularExpression(QStringLiteral("\\W+")), -1);
        if (!parameter.isEmpty() &&
            QRegularExpression(QStringLiteral("\\b%1\\b").arg(parameter)).match(site.prompt).hasMatch())
            handedIn << at;
    }
    if (handedIn.isEmpty())
        return;
    const QRegularExpression call(QStringLiteral("\\b%1\\s*\\(").arg(enclosing.captured(1)));
    static const QRegularExpression literal(QStringLiteral("\"(\\w+)\""));
    const auto collect = [&](const SourceFile& caller) {
        bool found = false;
        for (auto each = call.globalMatch(caller.text); each.hasNext();) {
            const QRegularExpressionMatch match = each.next();
            if (&caller == &file && match.capturedStart() == enclosing.capturedStart(1))
                continue;
            const QStringList arguments = argumentsOf(bracketed(caller.text, match.capturedEnd() - 1));
            for (const int at : handedIn) {
                if (at >= arguments.size())
                    continue;
                found = true;
                // A key written out as the argument, or the keys the argument is made of.
                const qsizetype known = site.keys.size();
                for (auto key = literal.globalMatch(arguments[at]); key.hasNext();)
                    site.keys << key.next().captured(1);
                site.keys << keysIn(promptSource(caller.text, match.capturedStart(), arguments[at]));
                if (site.keys.size() == known) {
                    // The caller's own parameter, handed on: the keys its callers give.
                    QuestionSite handedOn{caller.path, 0, arguments[at], {}, {}};
                    keysOfCallers(files, caller, match.capturedStart(), handedOn, depth - 1);
                    site.keys << handedOn.keys;
                }
            }
        }
        return found;
    };
    // The callers in the same file; else those that include its header, or whose own header does;
    // for an override, the callers of the interface anywhere.
    const auto headerOf = [](const QString& path) {
        return path.section(QLatin1Char('.'), 0, -2) + QStringLiteral(".h");
    };
    if (!collect(file)) {
        const bool anOverride = !enclosing.captured(3).isEmpty();
        QSet<QString> including;
        for (const SourceFile& each : files)
            if (each.text.contains(QLatin1Char('"') + headerOf(file.path) + QLatin1Char('"')))
                including.insert(each.path);
        for (const SourceFile& caller : files)
            if (&caller != &file &&
                (anOverride || including.contains(caller.path) || including.contains(headerOf(caller.path))))
                collect(caller);
    }
    site.keys.removeDuplicates();
}

} // namespace

QList<QuestionSite> questionSites()
{
    static const QRegularExpression call(QStringLiteral("\\bMsgBox\\s*\\("));
    static const QRegularExpression asking(
        QStringLiteral("\\bvb(?:YesNo|YesNoCancel|OKCancel|RetryCancel|AbortRetryIgnore)\\b|\\bbuttons\\b"));
    QList<QuestionSite> sites;
    const QList<SourceFile> files = programSources();
    for (const SourceFile& file : files)
        for (auto found = call.globalMatch(file.text); found.hasNext();) {
            const QRegularExpressionMatch match = found.next();
            // Not a declaration of the box itself.
            if (file.text.mid(std::max<qsizetype>(0, match.capturedStart() - 5), 5)
                    .contains(QLatin1String("int ")))
                continue;
            const QString arguments = bracketed(file.text, match.capturedEnd() - 1);
            if (!asking.match(arguments).hasMatch())
                continue;
            QuestionSite site{file.path,
                              lineAt(file.text, match.capturedStart()),
                              joinedSpaces(firstArgument(arguments)),
                              {},
                              {}};
            site.keys << keysIn(promptSource(file.text, match.capturedStart(), site.prompt));
            site.keys.removeDuplicates();
            static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
            for (auto each = literal.globalMatch(site.prompt); each.hasNext();) {
                const QString text = each.next().captured(1);
                if (!site.keys.contains(text))
                    site.texts << text;
            }
            if (site.keys.isEmpty() && site.texts.isEmpty())
                keysOfCallers(files, file, match.capturedStart(), site);
            sites.append(site);
        }
    return sites;
}

QStringList boxesPastTheDoor()
{
    // Qt's own boxes and dialogs, and the modal shows past the door.
    static const QRegularExpression qtBox(
        QStringLiteral("\\b(?:QMessageBox|QInputDialog|QFileDialog|QColorDialog|QFontDialog|QErrorMessage|"
                       "QPrintDialog|QPageSetupDialog|QPrintPreviewDialog|QWizard)\\b|"
                       "\\bsetModal\\s*\\(\\s*true|\\bQDialog::exec\\b|\\bQDialog::open\\b"));
    // A call of exec() as a dialog is run: the application's and an event loop's run no box (a
    // popup menu's exec takes the place it pops up at). A progress notice, whose one button (stop)
    // changes nothing, may be shown modally while its work runs.
    static const QRegularExpression exec(
        QStringLiteral("(?:(\\w+)\\s*(?:\\.|->)|(?<![\\w.>:]))exec\\s*\\(\\s*\\)"));
    static const QRegularExpression modality(
        QStringLiteral("(\\w+)\\s*(?:\\.|->)\\s*setWindowModality\\s*\\("));
    const auto declaredAs = [](const QString& text, const QString& name, const char* type) {
        return QRegularExpression(QStringLiteral("\\b%1\\s*\\*?\\s*%2\\b").arg(QLatin1String(type), name))
            .match(text)
            .hasMatch();
    };
    QStringList found;
    for (const SourceFile& file : programSources()) {
        const auto report = [&](qsizetype at) {
            const qsizetype begin = file.text.lastIndexOf(QLatin1Char('\n'), at) + 1;
            const qsizetype end = file.text.indexOf(QLatin1Char('\n'), at);
            found << QStringLiteral("%1:%2: %3")
                         .arg(file.path)
                         .arg(lineAt(file.text, at))
                         .arg(file.text.mid(begin, end - begin).trimmed());
        };
        for (auto each = qtBox.globalMatch(file.text); each.hasNext();)
            report(each.next().capturedStart());
        for (auto each = exec.globalMatch(file.text); each.hasNext();) {
            const QRegularExpressionMatch match = each.next();
            const QString receiver = match.captured(1);
            if (receiver == QLatin1String("app") || receiver == QLatin1String("QCoreApplication") ||
                receiver == QLatin1String("QApplication") ||
                (!receiver.isEmpty() && declaredAs(file.text, receiver, "QEventLoop")))
                continue;
            report(match.capturedStart());
        }
        for (auto each = modality.globalMatch(file.text); each.hasNext();) {
            const QRegularExpressionMatch match = each.next();
            if (!declaredAs(file.text, match.captured(1), "QProgressDialog"))
                report(match.capturedStart());
        }
    }
    return found;
}

} // namespace boxsources

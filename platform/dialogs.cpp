// Modal message boxes and the shell's open verb.
#include "platform/dialogs.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/detail/qt_bridge.h"
#include "platform/test_hooks.h"
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QWidget>

namespace platform {
namespace {

// Asks the user or the desktop something and logs each request. Both public functions let a
// scripted result from the test hooks win, then settle the matter without a display if there is
// none, and only then turn to Qt. The message box logs after its answer is known, while the link
// is logged before anything is tried.
Answer firstAnswer(Buttons b) { return (b == Buttons::YesNo || b == Buttons::YesNoCancel) ? Answer::Yes : Answer::Ok; }

} // namespace

Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons)
{
    startApplication();
    detail::pushCanvas();
    std::optional<Answer> answer = hooks().takeAnswer();
    if (!answer && detail::headless())
        answer = firstAnswer(buttons);
    if (!answer) {
        // A hidden main form is not used as parent; the box then stands on its own.
        QMessageBox box(mainForm() && mainForm()->visible() ? mainForm()->clientWidget()->window() : nullptr);
        box.setWindowTitle(QString::fromStdString(caption));
        box.setText(QString::fromStdString(text));
        box.setIcon(buttons == Buttons::Ok ? QMessageBox::Warning : QMessageBox::Question);
        switch (buttons) {
        case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Buttons::YesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
        }
        box.setDefaultButton(buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? QMessageBox::Yes : QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        switch (box.exec()) {
        case QMessageBox::Ok: answer = Answer::Ok; break;
        case QMessageBox::Yes: answer = Answer::Yes; break;
        case QMessageBox::No: answer = Answer::No; break;
        // Cancel has no case of its own and ends here as well. A box with only an OK button cannot
        // report Cancel, so however it is closed the caller gets Ok.
        default: answer = buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel; break;   // Escape, close button
        }
    }
    LogEntry e{LogKind::MessageBox, text};
    // The number is the enum's own value, so Yes is logged as 6, whether it was scripted, assumed
    // or clicked.
    e.value = int(*answer);
    e.extra = caption;
    hooks().record(std::move(e));
    return *answer;
}

namespace {

// The desktop starts its link opener without waiting for it, so a mail link
// with no mail program looks opened; ask the desktop's registry first, when
// it can be asked.
bool mailProgramMissing(const std::string& url)
{
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test, and it is case-sensitive.
    if (url.rfind("mailto:", 0) != 0)
        return false;
    QProcess query;
    query.start("xdg-mime", {"query", "default", "x-scheme-handler/mailto"});
    // The waits block the caller, for about three seconds at worst.
    if (!query.waitForStarted(1000) || !query.waitForFinished(2000))
        return false;   // no registry to ask: the opener's own result decides
    return query.exitCode() != 0 || query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool shellOpen(const std::string& url)
{
    hooks().record({LogKind::ShellOpen, url});
    // Looked at before the suppression, so a test can script a success even where nothing may be
    // opened.
    if (auto scripted = hooks().takeShellResult())
        return *scripted;
    if (hooks().suppressShell() || detail::headless())
        return false;
    startApplication();
    // Returning false here lets the caller learn that no mail program will appear, which openUrl
    // alone might report as success.
    if (mailProgramMissing(url))
        return false;
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

} // namespace platform

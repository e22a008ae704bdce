// The update check against the test's own web site, with the dialogs answered as a person would: the current
// version, the offer and its three answers, an empty answer, a site that cannot be reached, answers that are not a
// whole manifest, text from the network as the offer shows it, and a check cancelled before its answer came.
#include "app/App.h"
#include "info/MakerAddresses.h"
#include "platform/net/HTTPSocket.h"
#include "tests/gui/info/UpdateFixture.h"
#include "tests/support/ModalAnswer.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <random>

namespace {

using UpdateCheck = UpdateCheckTest;
using namespace std::string_literals;

// Upper bound for each polled wait, so a check that never reaches the expected state fails its
// assertion instead of hanging the run.
constexpr int kWait = 5000; // ms

// Builds the whole first text of the error box for a code, so each error case compares the full
// sentence; e.g. 404 yields the sentence ending in "(Code: 404)".
QString CommunicationError(platform::Integer code)
{
    return QStringLiteral("There was a communication error with the website. Please try again later. (Code: %1)")
        .arg(code);
}

TEST_F(UpdateCheck, TheRunningVersionIsCurrentAsTheManifestNamesIt)
{
    const std::string running = RunningVersion();
    // Two CurrentVersion elements with the running one first. Its Content-Length is its own size,
    // so the page is whole, and the case passes only if the first element decides.
    const std::string twoVersions = "<Update><CurrentVersion>" + running
        + "</CurrentVersion><CurrentVersion>99.0.0</CurrentVersion><Description>Better.</Description></Update>";
    const struct
    {
        const char* name;
        QByteArray answer;
    } cases[] = {
        { "exactly", Manifest(running) },
        { "any status of success", Manifest(running, "Better.", "<Free>Yes</Free>", "203 Non-Authoritative") },
        { "a fourth field is never read", Manifest(running + ".7") },
        { "fields are read as numbers",
            Manifest("0" + std::to_string(AppInstance()->MajorVersion()) + ".00"
                + std::to_string(AppInstance()->MinorVersion()) + ".0" + std::to_string(AppInstance()->BugVersion())) },
        { "the first of two versions counts", Page("200 OK", twoVersions.size(), twoVersions) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same loopback site serves every case, so its request list keeps growing across
        // iterations.
        site.AnswerWith(c.answer);
        QString statusLine;
        // Both values start as a failing result, so a box that never finds the update window fails
        // the checks instead of passing them by default.
        bool barShown = true;
        // The label and bar are read inside the callback, while the box is still up, because
        // answering OK is what closes the update window.
        const ModalAnswer answer([&](QWidget* box) {
            // Seen while the box is up: the window says it too, without its bar.
            if (const auto window = OpenUpdateWindow()) {
                statusLine = window->NativeWindow()->findChild<QLabel*>("StaticText1")->text();
                barShown = window->NativeWindow()->findChild<QProgressBar*>("ProgressBar1")->isVisible();
            }
            ModalAnswer::pressButton(box, "OK");
        });
        const auto requestsBefore = site.Requests().size();
        ASSERT_NE(StartCheck(), nullptr);
        EXPECT_FALSE(VersionWindowOpen()) << "closed as the check starts";
        ASSERT_TRUE(UpdateWindowGone());
        EXPECT_EQ(answer.texts(), QStringList { "You are using the current version. No update is available." });
        EXPECT_EQ(statusLine, "This version is current.");
        EXPECT_FALSE(barShown);
        EXPECT_FALSE(VersionWindowOpen());
        // Exactly one new request per check; a second one would mean the check ran twice.
        ASSERT_EQ(site.Requests().size(), requestsBefore + 1);
        EXPECT_EQ(site.Requests().last().toStdString(), ExpectedRequest());
        EXPECT_TRUE(urls.opened().isEmpty());
    }
}

TEST_F(UpdateCheck, AnotherVersionIsOfferedAndEachAnswerDoesItsOwnThing)
{
    const std::string version = AppInstance()->ShortVersion();
    // Only the offered version, the running short version and the free or paid wording vary. E.g.
    // "2.0.0" offered as free gives "Version 2.0.0 is now available. (You are using version …)
    // This is a free upgrade. …".
    const auto message = [&version](const std::string& offered, bool free) {
        return "Version " + offered + " is now available. (You are using version " + version + ".) "
            + (free ? "This is a free upgrade. Would you like to automatically download this update (using your web "
                      "browser)?"
                    : "This is a paid upgrade. Would you like to automatically download the trial version (using "
                      "your web browser)?");
    };
    const QString download = QString::fromStdString(MakerAddresses::DownloadAddress());
    const QString webSite = QString::fromStdString(MakerAddresses::WebSite());
    struct Case
    {
        const char* name;
        QByteArray answer;
        const char* button;
        std::string message;
        QString explanation;
        QStringList opened;
        bool staysOpen;
    };
    // Free is matched without regard to case, but it is not trimmed: "yes" and "YES" are free,
    // while " Yes" and a missing element are paid. The "\r\n" in a description is shown as "\n",
    // and "<b>" stays literal text.
    const Case cases[] = {
        { "free, download", Manifest("0.9.9", "Kinder\r\nto the eyes.", "<Free>Yes</Free>"), "OK",
            message("0.9.9", true), "Kinder\nto the eyes.", { download }, false },
        { "free in small letters, web site", Manifest("2.0.0", "", "<Free>yes</Free>"), "Go to Website",
            message("2.0.0", true), "", { webSite }, true },
        { "free in capitals, cancelled", Manifest("2.0.0", "New.", "<Free>YES</Free>"), "Cancel",
            message("2.0.0", true), "New.", {}, false },
        { "a blank before Yes is paid", Manifest("2.0.0", "New.", "<Free> Yes</Free>"), "Cancel",
            message("2.0.0", false), "New.", {}, false },
        { "no Free element is paid, download", Manifest("3", "<b>New</b>", ""), "OK", message("3", false), "<b>New</b>",
            { download }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        site.AnswerWith(c.answer);
        // The recorder keeps every address opened during the test, so only the slice after this
        // count belongs to this case.
        const int openedBefore = static_cast<int>(urls.opened().size());
        QString explanation;
        const ModalAnswer answer([&](QWidget* box) {
            // The informative text is read while the box is up, before the button answers it.
            explanation = qobject_cast<QMessageBox*>(box)->informativeText();
            ModalAnswer::pressButton(box, c.button);
        });
        const auto window = StartCheck();
        ASSERT_NE(window, nullptr);
        // The box appears only after the loopback answer arrives, so the test polls instead of
        // assuming it is already there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.answered() == 1; }, kWait));
        // Lets the event loop act on the pressed button, opening the address or closing the
        // window, before the checks run.
        QTest::qWait(50);
        EXPECT_EQ(answer.texts(), QStringList { QString::fromStdString(c.message) });
        EXPECT_EQ(explanation, c.explanation);
        EXPECT_EQ(urls.opened().mid(openedBefore), c.opened);
        EXPECT_FALSE(VersionWindowOpen());
        // Only "Go to Website" leaves the update window open. Every other answer is expected to
        // close it.
        if (!c.staysOpen) {
            EXPECT_TRUE(UpdateWindowGone());
            continue;
        }
        // Left open with no request running, its bar gone, until the user closes it.
        ASSERT_EQ(OpenUpdateWindow(), window);
        EXPECT_EQ(window->NativeWindow()->findChild<QLabel*>("StaticText1")->text(), "Checking for update...");
        EXPECT_FALSE(window->NativeWindow()->findChild<QProgressBar*>("ProgressBar1")->isVisible());
        // Closing by hand keeps the next case's StartCheck from just bringing this window forward
        // and sending no request.
        window->Close();
    }
}

TEST_F(UpdateCheck, AnEmptyAnswerClosesTheWindowWithoutAWord)
{
    site.AnswerWith("");
    const ModalAnswer answer([](QWidget* box) { ModalAnswer::pressButton(box, "OK"); });
    ASSERT_NE(StartCheck(), nullptr);
    ASSERT_TRUE(UpdateWindowGone());
    // The window has already gone, so this short wait only gives a late box the chance to appear
    // and be counted.
    QTest::qWait(100);
    EXPECT_EQ(answer.answered(), 0);
    EXPECT_FALSE(VersionWindowOpen());
    EXPECT_TRUE(urls.opened().isEmpty());
}

// Every answer a web site can give, as a stranger might give it: the check reads a whole manifest of a successful
// answer, reports anything else as the communication error it is, and quotes what the manifest says as text.
TEST_F(UpdateCheck, OnlyAWholeManifestIsReadAndWhatItSaysIsShownAsText)
{
    using Ending = LoopbackServer::Ending;
    enum class Path
    {
        Silent, // the window closes without a word
        Error, // the message with the code, both windows closed
        Offer, // the offer of the version, answered with Cancel
    };
    struct Seen
    {
        Path path;
        platform::Integer code; // of the error
        std::string version; // quoted in the offer
        QString explanation; // the offer's
    };
    // One builder per path; fields that path does not use are left empty or zero.
    const auto silent = [] { return Seen { Path::Silent, 0, "", "" }; };
    const auto error = [](platform::Integer code) { return Seen { Path::Error, code, "", "" }; };
    const auto offer = [](std::string version, QString explanation) {
        return Seen { Path::Offer, 0, std::move(version), std::move(explanation) };
    };
    struct Case
    {
        const char* name;
        QByteArray answer;
        Ending ending;
        Seen seen;
    };
    // The socket's codes for a truncated answer and an oversized one, and the update window's code
    // for an answer that is no manifest.
    constexpr platform::Integer kCutShort = platform::kSocketCutShort;
    constexpr platform::Integer kNotAManifest = updateWindow::kNotAManifest;
    constexpr platform::Integer kTooLarge = platform::kSocketTooLarge;
    const std::string manifest = ManifestContent("99.0.0");
    const std::string withoutVersion = "<Update><Description>Better.</Description><Free>Yes</Free></Update>";
    // A fixed seed makes the 4096 bytes of noise the same on every run, so a failure can be
    // reproduced. Each byte can take any value, NUL included.
    std::mt19937 random(14);
    std::string noise(4096, '\0');
    for (auto& byte : noise)
        byte = static_cast<char>(random());
    const std::string line = "Kinder to the eyes, and faster.";
    std::string big;
    // The 31-character line plus its newline is 32 bytes, so the loop stops at 28,800 lines
    // (921,600 bytes). That is under the 1 MiB cap, yet far longer than the offer shows.
    while (big.size() < 900 * 1024)
        big += line + "\n";
    // Its first 30 lines, then "…".
    QString bigShown;
    // 29 lines each ending in "\n", then a 30th line that ends in the ellipsis instead of a
    // newline.
    for (int i = 1; i < 30; ++i)
        bigShown += QString::fromStdString(line) + "\n";
    bigShown += QString::fromStdString(line) + QChar(0x2026);
    // Sixty-four nines is the longest version expected to be offered; the case with one more nine
    // must be rejected.
    const std::string version64(64, '9');
    std::string ninePairs;
    // Stops at the first size of at least 102,400 bytes, which is 51,200 pairs of "9 ".
    while (ninePairs.size() < 100 * 1024)
        ninePairs += "9 ";
    // Past the cap of 1 MiB: a manifest whose Free element lies beyond it, one followed by more, one after as many
    // header lines.
    const std::string freeAtTheEnd = "<Free>Yes</Free></Update>";
    // The manifest is built without a Free element. It is padded with spaces to 1,999,975 bytes
    // and then closed by the 25-byte tail, making exactly 2,000,000 bytes with Free far past
    // 1,048,576.
    std::string freePastTheCap = ManifestContent("99.0.0", "Better.", "");
    freePastTheCap.resize(2000000 - freeAtTheEnd.size(), ' ');
    freePastTheCap += freeAtTheEnd;
    // 2 << 20 is 2,097,152 spaces after a whole manifest. With no length, only the close ends this
    // answer.
    const std::string pastTheCap(2 << 20, ' ');
    std::string headerLines;
    // Each line is 1013 bytes, so the loop ends at 1036 lines (1,049,468 bytes). The head alone
    // passes 1 MiB before the manifest begins.
    while (headerLines.size() <= 1 << 20)
        headerLines += "X-Padding: " + std::string(1000, 'a') + "\r\n";
    const Case cases[] = {
        // Cut short: content began and did not end as the answer said it would.
        { "cut short of its length", Page("200 OK", manifest.size() + 5000, manifest), Ending::Close,
            error(kCutShort) },
        { "reset in the content, no length",
            QByteArray::fromStdString("HTTP/1.0 200 OK\r\n\r\n" + manifest.substr(0, 60)), Ending::Reset,
            error(kCutShort) },
        { "reset in the content of its length", Page("200 OK", manifest.size(), manifest.substr(0, 60)), Ending::Reset,
            error(kCutShort) },
        // Without a length, a close ends the page: what came is read, here a version without its end tag.
        { "closed in the version, no length", "HTTP/1.0 200 OK\r\n\r\n<Update><CurrentVersion>99.0", Ending::Close,
            error(kNotAManifest) },
        // Nothing of the content came: the window just closes.
        { "reset before any content", "", Ending::Reset, silent() },
        { "reset after the head, a length announced", Page("200 OK", manifest.size(), ""), Ending::Reset, silent() },
        { "success of length 0, connection kept open", Page("200 OK", 0, ""), Ending::KeepOpen, silent() },
        // Past the cap, nothing of it is read.
        { "2,000,000 bytes of their length, Free past the cap", Page("200 OK", freePastTheCap.size(), freePastTheCap),
            Ending::Close, error(kTooLarge) },
        { "a manifest and more, no length, past the cap",
            QByteArray::fromStdString("HTTP/1.0 200 OK\r\n\r\n" + manifest + pastTheCap), Ending::Close,
            error(kTooLarge) },
        { "a manifest after 1 MiB of header lines",
            QByteArray::fromStdString("HTTP/1.0 200 OK\r\n" + headerLines + "\r\n" + manifest), Ending::Close,
            error(kTooLarge) },
        // Pages that are no answer of success, even one that carries a manifest.
        { "404 page", "HTTP/1.0 404 Not Found\r\n\r\n<html>Not Found</html>", Ending::Close, error(404) },
        { "500 page", "HTTP/1.0 500 Internal Server Error\r\n\r\n<html>Oops</html>", Ending::Close, error(500) },
        { "404 of length 0, connection kept open", Page("404 Not Found", 0, ""), Ending::KeepOpen, error(404) },
        { "redirection with no body",
            "HTTP/1.0 301 Moved Permanently\r\nLocation: http://elsewhere.example/\r\nContent-Length: 0\r\n\r\n",
            Ending::Close, error(301) },
        { "redirection whose body is the running version's manifest",
            QByteArray::fromStdString("HTTP/1.0 301 Moved Permanently\r\nLocation: http://elsewhere.example/\r\n\r\n"
                + ManifestContent(RunningVersion())),
            Ending::Close, error(301) },
        { "random bytes after a success", QByteArray::fromStdString("HTTP/1.0 200 OK\r\n\r\n" + noise), Ending::Close,
            error(kNotAManifest) },
        // No HTTP status at all: not a status to show.
        { "random bytes for a status line", QByteArray::fromStdString("\x8f\x03 #\r\n\r\n" + noise), Ending::Close,
            error(kNotAManifest) },
        // Manifests whose version cannot be quoted.
        { "no CurrentVersion", Page("200 OK", withoutVersion.size(), withoutVersion), Ending::Close,
            error(kNotAManifest) },
        { "an end tag without its start tag", "HTTP/1.0 200 OK\r\n\r\n<Update><Current>9.9.9</CurrentVersion>",
            Ending::Close, error(kNotAManifest) },
        { "empty version", Manifest(""), Ending::Close, error(kNotAManifest) },
        { "65 characters", Manifest(version64 + "9"), Ending::Close, error(kNotAManifest) },
        { "100 KB of \"9 \"", Manifest(ninePairs), Ending::Close, error(kNotAManifest) },
        { "right-to-left override", Manifest("2.0\xE2\x80\xAE.1"), Ending::Close, error(kNotAManifest) },
        { "line separator", Manifest("2.0\xE2\x80\xA8"), Ending::Close, error(kNotAManifest) },
        { "zero-width space", Manifest("2.0\xE2\x80\x8B"), Ending::Close, error(kNotAManifest) },
        { "NUL and bytes that are not UTF-8",
            Manifest("\0\xFF\xFE"
                     "1.2\0.3"s),
            Ending::Close, error(kNotAManifest) },
        // Manifests that are offered, their text shown as text.
        { "64 characters", Manifest(version64), Ending::Close, offer(version64, "Better.") },
        { "description with controls and bidirectional marks",
            Manifest("2.0",
                "a\x1B[31mb\0c\x7F\xC2\x9B\xE2\x80\xAE"
                "d\xE2\x81\xA6"
                "e\xE2\x80\x8F\xD8\x9C"
                "f\r\ng\rh\ti"s),
            Ending::Close,
            offer("2.0",
                QString::fromUtf8("a\xEF\xBF\xBD[31mb\xEF\xBF\xBD"
                                  "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                                  "d\xEF\xBF\xBD"
                                  "e\xEF\xBF\xBD\xEF\xBF\xBD"
                                  "f\ng\nh\ti")) },
        { "description with line and paragraph separators",
            Manifest("2.0",
                "a\xE2\x80\xA8"
                "b\xE2\x80\xA9"
                "c"),
            Ending::Close, offer("2.0", "a\nb\nc") },
        { "900 KB description", Manifest("2.0", big), Ending::Close, offer("2.0", bigShown) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case also chooses how the server ends the connection after sending its bytes.
        site.AnswerWith(c.answer, c.ending);
        QString explanation;
        bool inside = false;
        const ModalAnswer answer([&](QWidget* box) {
            explanation = qobject_cast<QMessageBox*>(box)->informativeText();
            inside = ModalAnswer::withinItsScreen(box);
            // Offers are answered Cancel so that no address is opened, which keeps the
            // empty-recorder check true for every case.
            ModalAnswer::pressButton(box, c.seen.path == Path::Offer ? "Cancel" : "OK");
        });
        ASSERT_NE(StartCheck(), nullptr);
        ASSERT_TRUE(UpdateWindowGone());
        // Gives a second box, or a late one, the chance to appear before the box texts are
        // compared.
        QTest::qWait(50);
        EXPECT_FALSE(VersionWindowOpen());
        EXPECT_TRUE(urls.opened().isEmpty());
        switch (c.seen.path) {
        case Path::Silent:
            EXPECT_EQ(answer.answered(), 0);
            break;
        case Path::Error:
            // The whole list is compared, so exactly one box with exactly this text must have
            // appeared.
            EXPECT_EQ(answer.texts(), QStringList { CommunicationError(c.seen.code) });
            break;
        case Path::Offer:
            ASSERT_EQ(answer.answered(), 1);
            // Only the start of the text is compared, because the rest depends on the running
            // version and the free or paid wording. The version must be quoted just as the
            // manifest gave it.
            EXPECT_TRUE(
                answer.texts().first().startsWith(QString::fromStdString("Version " + c.seen.version + " is now ")))
                << answer.texts().first().toStdString();
            // This matters most for the 900 KB description, whose box must still fit its screen
            // with its buttons.
            EXPECT_TRUE(inside) << "the offer, or one of its buttons, lies outside the screen";
            EXPECT_EQ(explanation, c.seen.explanation);
            break;
        }
    }
}

TEST_F(UpdateCheck, ASiteThatCannotBeReachedIsReportedWithItsCodeAndThePanelGetsTheFocus)
{
    // Points the site variable at a loopback port that has no listener, in place of the fixture's
    // server.
    const ScopedVariable closedSite(
        "ORVANE_WEBSITE", QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::ClosedPort()).toUtf8().constData());
    const ModalAnswer answer([](QWidget* box) { ModalAnswer::pressButton(box, "OK"); });
    ASSERT_NE(StartCheck(), nullptr);
    ASSERT_TRUE(UpdateWindowGone());
    EXPECT_EQ(answer.texts(), QStringList { CommunicationError(platform::kSocketConnectionRefused) });
    EXPECT_FALSE(VersionWindowOpen());
    // Activation is asynchronous, so the test polls until the panel opened in SetUp becomes the
    // active window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == panel->NativeWindow(); }, kWait));
}

TEST_F(UpdateCheck, ACheckClosedBeforeItsAnswerCameSaysNothingLater)
{
    const struct
    {
        const char* name;
        std::function<void(updateWindow&)> close;
    } closings[] = {
        { "Cancel",
            [](updateWindow& w) {
                // PushButton1 is the update window's Cancel.
                QTest::mouseClick(w.NativeWindow()->findChild<QPushButton*>("PushButton1"), Qt::LeftButton);
            } },
        { "the close button", [](updateWindow& w) { w.NativeWindow()->close(); } },
    };
    for (const auto& c : closings) {
        SCOPED_TRACE(c.name);
        // A fresh server for each closing stays silent, so the request is still pending when the
        // window is closed.
        LoopbackServer silent;
        silent.StaySilent();
        const ScopedVariable silentSite("ORVANE_WEBSITE", silent.WebSite().toUtf8().constData());
        const ModalAnswer answer([](QWidget* box) { ModalAnswer::pressButton(box, "OK"); });
        const auto window = StartCheck();
        ASSERT_NE(window, nullptr);
        // Waiting for the request makes the closing happen mid-request, not before anything was
        // sent.
        ASSERT_TRUE(QTest::qWaitFor([&] { return silent.Requests().size() == 1; }, kWait));
        c.close(*window);
        ASSERT_TRUE(UpdateWindowGone());
        // The server must see the client close the connection: closing the window also abandons
        // its request.
        EXPECT_TRUE(QTest::qWaitFor([&] { return silent.ClosedByClient() == 1; }, kWait)) << "the request went too";
        // The late answer names the running version. If it were still read, a "current version"
        // box would appear.
        silent.AnswerWaiting(Manifest(RunningVersion()));
        // Gives any late handling of that answer time to show a box or reopen the window before
        // the checks.
        QTest::qWait(200);
        EXPECT_EQ(answer.answered(), 0);
        EXPECT_FALSE(OpenUpdateWindow());
    }
}

} // namespace

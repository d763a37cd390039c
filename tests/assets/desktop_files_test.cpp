/*
 * Runs each freedesktop validator as an external process on its asset, desktop-file-validate on
 * the launcher entry and appstreamcli validate --no-net on the AppStream metadata. A case fails
 * unless the validator exits normally with code 0.
 */
#include <gtest/gtest.h>

#include <QProcess>

namespace {

// The launcher entry and the AppStream metadata pass the freedesktop validators, offline.
TEST(DesktopFiles, PassTheirValidators) {
    const QString assets = qEnvironmentVariable("LIRAWEN_SOURCE_DIR") + QStringLiteral("/assets/");
    const struct {
        const char* program;
        QStringList arguments;
    } cases[] = {
        {"desktop-file-validate", {assets + QStringLiteral("lirawen.desktop")}},
        {"appstreamcli",
         {QStringLiteral("validate"), QStringLiteral("--no-net"),
          assets + QStringLiteral("lirawen.metainfo.xml")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        QProcess process;
        // Merged channels put the validator's error output into the same buffer as its standard
        // output, so readAll on failure shows the whole report.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QString::fromLatin1(c.program), c.arguments);
        // waitForFinished returns false when the program cannot start or runs past 60 seconds; the
        // assert then stops the case before it reads the status of a process that never finished.
        ASSERT_TRUE(process.waitForFinished(60000)) << "cannot run " << c.program;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    }
}

}  // namespace

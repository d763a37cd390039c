/*
 * Tests parseCommandLine, which yields the options understood or else the first argument it cannot
 * accept. It also tests usageLine and helpText, which build usage and help text around a given
 * program name.
 */
#include <gtest/gtest.h>

#include "shell/command_line.h"

namespace lirawen {
namespace {

TEST(CommandLine, KnownOptionsAndTheFirstUnknownArgument) {
    struct Case {
        QStringList arguments;
        bool understood;
        bool help, version;
        const char* error;
    };
    // Options match exactly and case sensitively: -h and --help set help, --version sets version,
    // and the two combine. -v, -help, --HELP, a bare word and an empty argument are not
    // understood; "--help -v" yields no options at all, and the error names "-v".
    const Case cases[] = {
        {{}, true, false, false, ""},
        {{"--help"}, true, true, false, ""},
        {{"--version"}, true, false, true, ""},
        {{"--version", "--help"}, true, true, true, ""},
        {{"--frob"}, false, false, false, "--frob"},
        {{"-h"}, true, true, false, ""},
        {{"--help", "-v"}, false, false, false, "-v"},
        {{"-help"}, false, false, false, "-help"},
        {{"chapter"}, false, false, false, "chapter"},
        {{"--HELP"}, false, false, false, "--HELP"},
        {{""}, false, false, false, ""},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine parsed = parseCommandLine(c.arguments);
        const QString name = c.arguments.join(QLatin1Char(' '));
        // ASSERT so options are read only when present.
        ASSERT_EQ(parsed.options.has_value(), c.understood) << name.toStdString();
        if (parsed.options) {
            EXPECT_EQ(parsed.options->help, c.help) << name.toStdString();
            EXPECT_EQ(parsed.options->version, c.version) << name.toStdString();
        } else {
            // error is compared only when parsing failed; understood rows carry "" just to fill
            // the field.
            EXPECT_EQ(parsed.error, QString::fromLatin1(c.error)) << name.toStdString();
        }
    }
}

TEST(CommandLine, UsageNamesEveryOptionAndHelpExplainsEach) {
    EXPECT_EQ(usageLine(QStringLiteral("lirawen")),
              QStringLiteral("usage: lirawen [-h|--help] [--version] [--keyboard]"));
    const QString help = helpText(QStringLiteral("lirawen"));
    // The help text opens with the usage line and a newline, then gives each option its own line;
    // long-only options are indented to line up under "-h, ".
    EXPECT_TRUE(help.startsWith(usageLine(QStringLiteral("lirawen")) + QLatin1Char('\n')));
    EXPECT_TRUE(help.contains(QLatin1String("\n  -h, --help  ")));
    EXPECT_TRUE(help.contains(QLatin1String("\n      --version  ")));
    EXPECT_TRUE(help.contains(QLatin1String("\n      --keyboard  ")));
}

}  // namespace
}  // namespace lirawen

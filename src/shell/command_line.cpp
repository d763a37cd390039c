/*
 * Parses the program's arguments against a single table of options, and builds the usage line and
 * the help text from that same table, so a new row is parsed and listed together. Each row ties a
 * long spelling, and sometimes a short one, to a bool member of CommandLine through a pointer to
 * member, which parsing sets on a match. Parsing stops at the first argument that no row spells
 * and returns that argument as the error, with no options.
 */
#include "shell/command_line.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace lirawen {

namespace {

// Looks the text up under the "CommandLine" context, the one that QT_TRANSLATE_NOOP marks the
// table's strings with.
QString translated(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

struct Option {
    const char* name;
    const char* shortName;  // null: none
    const char* help;
    bool CommandLine::*flag;

    bool isSpelled(const QString& argument) const {
        return argument == QLatin1String(name) ||
               (shortName && argument == QLatin1String(shortName));
    }
    // "-h|--help", or the name alone.
    QString spellings(const char* between) const {
        return shortName ? QLatin1String(shortName) + QLatin1String(between) + QLatin1String(name)
                         : QLatin1String(name);
    }
};

constexpr std::array Options{
    Option{"--help", "-h", QT_TRANSLATE_NOOP("CommandLine", "show this help and end"),
           &CommandLine::help},
    Option{"--version", nullptr,
           QT_TRANSLATE_NOOP("CommandLine", "show the version and where the links point, and end"),
           &CommandLine::version},
    Option{"--keyboard", nullptr,
           QT_TRANSLATE_NOOP("CommandLine", "work the toolbar from the keyboard"),
           &CommandLine::keyboard},
};

}  // namespace

ParsedCommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    for (const QString& argument : arguments) {
        const auto option = std::find_if(Options.begin(), Options.end(),
                                         [&](const Option& o) { return o.isSpelled(argument); });
        // For "--help -x", help is set first, then "-x" ends the parse, and none of the flags set
        // so far are kept.
        if (option == Options.end()) return {std::nullopt, argument};
        // An option given twice sets the same flag again, so it changes nothing.
        line.*(option->flag) = true;
    }
    return {line, QString()};
}

QString usageLine(const QString& program) {
    QString line = translated(QT_TRANSLATE_NOOP("CommandLine", "usage:")) + u' ' + program;
    for (const Option& option : Options) line += QStringLiteral(" [%1]").arg(option.spellings("|"));
    return line;
}

QString helpText(const QString& program) {
    QString text =
        usageLine(program) + QStringLiteral("\n\n") +
        translated(QT_TRANSLATE_NOOP(
            "CommandLine",
            "A toolbar that opens a chapter's video page of the Tagalog Bible in the browser.")) +
        QStringLiteral("\n\n");
    for (const Option& option : Options) {
        // The long names in one column, the short ones before them.
        const QString names = option.shortName
                                  ? option.spellings(", ")
                                  : QStringLiteral("    ") + QLatin1String(option.name);
        // A field width of -14 left-aligns the names and pads them to 14 characters, so the help
        // texts line up: "    --version" has 13 characters and "-h, --help" has 10.
        text += QStringLiteral("  %1  %2\n").arg(names, -14).arg(translated(option.help));
    }
    return text;
}

}  // namespace lirawen

#include "shell/command_line.h"

#include <algorithm>
#include <array>

namespace lirawen {

namespace {

struct Option {
    const char* name;
    const char* help;
    bool CommandLine::*flag;
};

constexpr std::array Options{
    Option{"--help", "show this help and end", &CommandLine::help},
    Option{"--version", "show the version and end", &CommandLine::version},
    Option{"--keyboard", "work the toolbar from the keyboard", &CommandLine::keyboard},
};

}  // namespace

ParsedCommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    for (const QString& argument : arguments) {
        const auto option = std::find_if(Options.begin(), Options.end(), [&](const Option& o) {
            return argument == QLatin1String(o.name);
        });
        if (option == Options.end()) return {std::nullopt, argument};
        line.*(option->flag) = true;
    }
    return {line, QString()};
}

QString usageLine(const QString& program) {
    QString line = QStringLiteral("usage: ") + program;
    for (const Option& option : Options) line += QStringLiteral(" [%1]").arg(option.name);
    return line;
}

QString helpText(const QString& program) {
    QString text =
        usageLine(program) + QStringLiteral(
                                 "\n\nA toolbar that opens a chapter's video page of the "
                                 "Tagalog Bible in the browser.\n\n");
    for (const Option& option : Options)
        text += QStringLiteral("  %1  %2\n").arg(QLatin1String(option.name), -12).arg(option.help);
    return text;
}

}  // namespace lirawen

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lirawen {

// What the command line asks for. An option is one row of the table in command_line.cpp and
// one member here.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool keyboard = false;
};

struct ParsedCommandLine {
    std::optional<CommandLine> options;  // empty when an argument is not understood
    QString error;                       // then: which one, for the usage line
};

// The arguments after the program's name.
ParsedCommandLine parseCommandLine(const QStringList& arguments);

// "--help": a line of usage and a line per option.
QString helpText(const QString& program);
// One line naming every option, for a command line that was not understood.
QString usageLine(const QString& program);

}  // namespace lirawen

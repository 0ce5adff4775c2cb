/*
 * Stands in for help::HelpSystem in UI tests. It keeps the last path given to SetHelpFile and
 * appends each HelpCommand, tagged with that path, to commands, always returning true.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "help/help_system.h"

// Records the help requests instead of showing anything.
class FakeHelpSystem : public help::HelpSystem {
  public:
    struct Command {
        QString file;
        unsigned command = 0;
        quintptr data = 0;
    };

    void SetHelpFile(const QString& path) override { helpFile = path; }
    QString HelpFile() const override { return helpFile; }
    bool HelpCommand(unsigned command, quintptr data) override {
        // The current file is stored with each entry, so a later SetHelpFile leaves earlier
        // entries as they were.
        commands.push_back({helpFile, command, data});
        return true;
    }

    QString helpFile;
    std::vector<Command> commands;
};

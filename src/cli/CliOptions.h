#pragma once
// What every analysis command takes: which rules (a house rules file, a game options file for the deck
// count, a deck count, or the program folder's current ones) and how to print.

#include "analysis/GameRules.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

struct Settings;

namespace cli {

struct CommonOptions {
    QString rulesFile;
    QString optionsFile;
    QString home;
    QString out;   // strategy: the file to write
    int decks = 0; // 0: the options' deck count
    bool json = false;
};

// Reads the arguments; "" when they are fine, else the message for the user. `--out` only when allowOut.
QString ParseOptions(const QStringList& arguments, bool allowOut, CommonOptions& options);

// Fills the house rules, NumDecks and ShufflePointText ("" when no options file is read) of `settings`
// from the files the options name, or from the program folder's current ones. "" when done, else the
// message for the user (a file that is missing, unreadable or not of its kind, a value that is not one of
// its key's).
QString LoadRules(const CommonOptions& options, Settings& settings);

// The rule values by their file keys, and NumDecks.
QJsonObject RulesJson(const Settings& settings);
// One line a rule, for the readable output.
QStringList DescribeRules(const analysis::GameRules& rules);

const char* RulesOptionsHelp();

} // namespace cli

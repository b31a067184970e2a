#pragma once
// The strategy and counting-system operations that are not dialogs: load a chosen file into the program,
// save to a chosen file, put a strategy or counting system in use and stop using it. The dialogs run the
// file chooser and show the texts these return; start-up and play sets call them directly.
// Each runs under the error convention with the procedure name of its dialog ("frmStrategy.LoadStrategy").

#include <QString>
#include <optional>

struct Settings;
struct CountingSystemValues;

struct UseOutcome {
    bool used = false;
    QString message;      // for the program's message box when not used
    QString trainingWord; // the status panel's training word when used
};

// ---- Strategy (.BST)

// Loads `file` (a full path; "" means the chooser was cancelled and nothing happens) into
// settings.Strategy and makes it BasicStrategy. Returns the name label ("Name: Single Deck", "Name: None"
// when the data folder itself came back), or nullopt when nothing was done.
std::optional<QString> LoadStrategy(Settings& settings, const QString& file);
// Writes settings.Strategy to `file` and makes it BasicStrategy. nullopt when cancelled or the file could not
// be written (reported; BasicStrategy then keeps its value). Otherwise the name label.
std::optional<QString> SaveStrategy(Settings& settings, const QString& file);
// "Use": training mode on, written to the main settings file with the strategy's stored path.
UseOutcome UseStrategy(Settings& settings);
// "Stop Using": training and logging off, tables cleared. Returns the training word ("Counting" or "OFF").
QString StopUsingStrategy(Settings& settings);

// ---- Play-error log: the menu "Training" -> "Error  Logging"

// "Start Logging": refused (message for an "Attention" box, nothing written) without training mode;
// otherwise logging mode on, written to the game options file.
UseOutcome StartLogging(Settings& settings);
// "Stop Logging": logging mode off, written. Returns the training word ("Basic/Counting", "Basic",
// "Counting" or "Off").
QString StopLogging(Settings& settings);
// Writes LoggingMode as a true/false setting to section "Options" of the current game options file (also
// after "View Log").
void WriteLoggingMode(Settings& settings);

inline const QString kNoStrategyForLoggingMessage =
    QStringLiteral("You must have a Basic Strategy defined before you can enter Logging Mode.\n"
                   "Please Select a Basic Strategy.");

// ---- Counting system (.CSY)

// Loads `file` into `dialog` (the dialog's values; nothing in force changes until Use) and makes it
// CountingSystem. Returns the name label, or nullopt when cancelled. A value outside its range is
// reported as "frmCardCounting.LoadCountingSystem" (naming the key), the keys after it are not read,
// CountingSystem keeps its value and nullopt is returned: the caller must not put `dialog` in use.
std::optional<QString> LoadCountingSystem(Settings& settings, const QString& file,
                                          CountingSystemValues& dialog);
// Writes `dialog` to `file` and makes it CountingSystem. Returns "System: " + name; nullopt when cancelled
// or not written (reported).
std::optional<QString> SaveCountingSystem(Settings& settings, const QString& file,
                                          const CountingSystemValues& dialog);
// "Use": counting mode on with these values (StartCount, CountValues), written to the main settings file.
// The table then retags the cards of its shoe and sets its running count to settings.StartCount.
UseOutcome UseCountingSystem(Settings& settings, const CountingSystemValues& dialog);
// "Stop Using": counting off, values 0. The table sets its running count to 0. Returns the training word.
QString StopUsingCountingSystem(Settings& settings);

// The word after "Training:" on the status panel for the modes in force: with a strategy in use
// "Error Logging" while logging, else "Basic/Counting" or "Basic"; otherwise "Error Logging" while logging,
// "Counting" with a counting system, else off. Off is spelt "OFF" where the window starts and after the
// dialogs' Stop Using, "Off" after Stop Logging and on a new game, as the table has always shown it.
enum class OffWord { Capitals, Title };
QString TrainingWord(const Settings& settings, OffWord off = OffWord::Capitals);

inline const QString kNoStrategyMessage = QStringLiteral(
    "You must Open a Basic Strategy or Save the current Strategy before you can enter Training Mode.");
inline const QString kNoCountingSystemMessage =
    QStringLiteral("You must Open a Counting System or Save the current Counting System before you can enter "
                   "Counting Mode.");

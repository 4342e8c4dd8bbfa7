// Scripted answers for the document commands' dialogs: tests never block on a real dialog.
// Every dialog shown is logged. An unscripted question answers Cancel (or nothing); in
// strict mode it also fails the test.
#pragma once

#include "document/document.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

// Each override logs its name, then takes the front of its own queue. Tests script answers by
// filling the queues before the command runs.
class FakeDialogs : public sp::IDocumentDialogs {
public:
    // When set, any dialog shown with an empty queue adds a test failure, in addition to giving
    // its fallback answer.
    bool strict = false;
    std::deque<sp::TSaveChangesAnswer> saveChangesAnswers;
    std::deque<bool> openAnywayAnswers;
    std::deque<QString> openChoices;    // an empty name cancels
    std::deque<QString> saveChoices;    // an empty name cancels
    std::deque<QString> drawingChoices; // an empty name cancels
    QStringList log;                    // every dialog shown, in order
    QStringList errors;
    // The arguments from the latest call. ChooseDrawingFile stores its preset path in savePreset
    // as well.
    QString savePreset, saveFolder, printedJob;

    sp::TSaveChangesAnswer AskSaveChanges(const QString &text) override
    {
        log << QStringLiteral("AskSaveChanges");
        // The exact prompt is checked, with "\r" as its line break.
        EXPECT_EQ(text, QStringLiteral("Data has changed...\rSave Changes?"));
        return Next(saveChangesAnswers, sp::TSaveChangesAnswer::Cancel);
    }
    bool AskOpenAnyway(const QString &text) override
    {
        log << QStringLiteral("AskOpenAnyway");
        EXPECT_TRUE(text.startsWith(QStringLiteral("Tavrik says, ''I'm uncertain about this!''\r \r")));
        return Next(openAnywayAnswers, false);
    }
    std::optional<QString> ChooseFileToOpen() override
    {
        log << QStringLiteral("ChooseFileToOpen");
        // An unscripted question falls back to an empty name, which Chosen turns into nullopt, the
        // same as Cancel.
        return Chosen(Next(openChoices, QString()));
    }
    std::optional<QString> ChooseFileToSave(const QString &presetName, const QString &folder) override
    {
        log << QStringLiteral("ChooseFileToSave");
        savePreset = presetName;
        saveFolder = folder;
        return Chosen(Next(saveChoices, QString()));
    }
    std::optional<QString> ChooseDrawingFile(const QString &presetPath) override
    {
        log << QStringLiteral("ChooseDrawingFile");
        savePreset = presetPath;
        return Chosen(Next(drawingChoices, QString()));
    }
    void ShowError(const QString &message) override
    {
        log << QStringLiteral("ShowError");
        errors << message;
    }
    void PrintReport(const QString &jobName) override
    {
        log << QStringLiteral("PrintReport");
        printedJob = jobName;
    }
    void PrintSetup() override { log << QStringLiteral("PrintSetup"); }

private:
    static std::optional<QString> Chosen(const QString &name)
    {
        return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    }
    template <class T> T Next(std::deque<T> &queue, T fallback)
    {
        if (queue.empty()) {
            // Every caller logs before calling Next, so the last log entry names the dialog that
            // had no answer.
            if (strict)
                ADD_FAILURE() << "unexpected dialog: " << log.constLast().toStdString();
            return fallback;
        }
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

// Scripted answers for the document commands' dialogs, so widget tests never block on a
// real dialog. Every dialog shown is logged; unscripted questions answer Cancel / nothing.
#pragma once

#include "document/document.h"

#include <QStringList>

#include <deque>

// Stands in for the document's dialogs in widget tests, with one queue of scripted answers per
// kind of question. Each call takes the next answer in the order the test queued them. When a
// queue runs out, the call gives the refusing answer: Cancel, false or no file. Every call,
// including ShowError and the two print calls, appends its own name to log in call order, so a
// test can check which dialogs appeared and in what sequence. ShowError also keeps each message,
// and PrintReport keeps the last job name.
class FakeDialogs : public sp::IDocumentDialogs {
public:
    std::deque<sp::TSaveChangesAnswer> saveChangesAnswers;
    std::deque<bool> openAnywayAnswers;
    std::deque<QString> openChoices;  // an empty entry cancels
    std::deque<QString> saveChoices;  // an empty entry cancels
    QStringList log;
    QStringList errors;
    QString printedJob;

    sp::TSaveChangesAnswer AskSaveChanges(const QString &) override
    {
        log << QStringLiteral("AskSaveChanges");
        return Next(saveChangesAnswers, sp::TSaveChangesAnswer::Cancel);
    }
    bool AskOpenAnyway(const QString &) override
    {
        log << QStringLiteral("AskOpenAnyway");
        return Next(openAnywayAnswers, false);
    }
    std::optional<QString> ChooseFileToOpen() override
    {
        log << QStringLiteral("ChooseFileToOpen");
        return NonEmpty(Next(openChoices, QString()));
    }
    std::optional<QString> ChooseFileToSave(const QString &, const QString &) override
    {
        log << QStringLiteral("ChooseFileToSave");
        return NonEmpty(Next(saveChoices, QString()));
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
    // Answers are used first in, first out, one per call. An empty queue gives the fallback and is
    // left untouched. Example: with openAnywayAnswers holding {true}, two AskOpenAnyway calls
    // return true, then false.
    template <class T> static T Next(std::deque<T> &queue, T fallback)
    {
        if (queue.empty())
            return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
    // Turns an empty path into std::nullopt, which the caller reads as a cancelled file dialog.
    // This covers both a queued empty entry and an exhausted queue, whose fallback is an empty
    // QString.
    static std::optional<QString> NonEmpty(const QString &s) { return s.isEmpty() ? std::nullopt : std::optional(s); }
};

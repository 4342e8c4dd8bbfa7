/*
 * Turns the girder's input texts into values and back. ReadGirderTexts starts from default inputs,
 * reads each text through ReadRequired or ReadLoad, keeps only the first failure, and runs
 * ValidateGirderInputs only when every text read. GirderTextsOf writes each value back as its
 * text.
 */
#include "document/girdertexts.h"

namespace sp {

namespace {

// A required number: an empty text is named as such.
std::string ReadRequired(const QString &text, const std::string &name, double &value, const char *pointNote)
{
    // A text of blanks alone counts as empty and gets its own message before ReadFileNumber sees
    // it.
    if (text.trimmed().isEmpty())
        return name + " is empty";
    return ReadFileNumber(text, name, value, pointNote);
}

// A load: an empty text is no load.
std::string ReadLoad(const QString &text, const std::string &name, double &value, const char *pointNote)
{
    // The value is set to 0 here rather than left as it was, so an empty load never keeps an
    // earlier value.
    if (text.trimmed().isEmpty()) {
        value = 0;
        return {};
    }
    return ReadFileNumber(text, name, value, pointNote);
}

} // namespace

std::string ReadGirderTexts(const TGirderTexts &texts, TGirderInputs &girder, const char *pointNote)
{
    girder = TGirderInputs();
    girder.ContinuousBracing = texts.ContinuousBracing;
    std::string error = ReadRequired(texts.Span, "Span", girder.Span, pointNote);
    // Later reads still run after a failure, but only the first message stays: an empty Span and a
    // bad Live give "Span is empty".
    auto next = [&error](const std::string &failure) {
        if (error.empty())
            error = failure;
    };
    next(ReadLoad(texts.Dead, "Uniform dead load", girder.Dead, pointNote));
    next(ReadLoad(texts.Live, "Uniform live load", girder.Live, pointNote));
    for (std::size_t i = 0; i < texts.Points.size(); ++i) {
        const std::string name = "Point load " + std::to_string(i + 1) + ": ";
        // Each point is added before its texts are read, so Points has one entry per text entry
        // even when a read fails.
        TPointLoad &point = girder.Points.emplace_back();
        next(ReadRequired(texts.Points[i].X, name + "x", point.X, pointNote));
        next(ReadLoad(texts.Points[i].PD, name + "PD", point.PD, pointNote));
        next(ReadLoad(texts.Points[i].PL, name + "PL", point.PL, pointNote));
    }
    for (std::size_t i = 0; i < texts.Braces.size(); ++i)
        next(ReadRequired(texts.Braces[i], "Brace " + std::to_string(i + 1), girder.Braces.emplace_back(), pointNote));
    next(ReadRequired(texts.LiveLimit, "Live load deflection limit", girder.LiveLimit, pointNote));
    next(ReadRequired(texts.TotalLimit, "Total load deflection limit", girder.TotalLimit, pointNote));
    // Validation runs only after every text read, so its message never hides a reading failure.
    if (error.empty())
        error = ValidateGirderInputs(girder);
    return error;
}

TGirderTexts GirderTextsOf(const TGirderInputs &girder)
{
    TGirderTexts texts;
    texts.Span = DesignNumberText(girder.Span);
    texts.Dead = DesignNumberText(girder.Dead);
    texts.Live = DesignNumberText(girder.Live);
    for (const TPointLoad &point : girder.Points)
        texts.Points.push_back({DesignNumberText(point.X), DesignNumberText(point.PD), DesignNumberText(point.PL)});
    for (const double brace : girder.Braces)
        texts.Braces.push_back(DesignNumberText(brace));
    texts.ContinuousBracing = girder.ContinuousBracing;
    texts.LiveLimit = DesignNumberText(girder.LiveLimit);
    texts.TotalLimit = DesignNumberText(girder.TotalLimit);
    return texts;
}

} // namespace sp

/*
 * Keeps what the main window shares with its tool windows and emits one signal per kind of change.
 * The design and girder inputs live in the document: the setters write them there and emit with
 * the window that made the change, while the document's replace callbacks emit with null.
 * ComputeTypedSection turns the typed plate texts into a section, or else into the reason there is
 * none.
 */
#include "ui/tools/toolstate.h"

#include "document/calculationrun.h"
#include "document/document.h"

#include <QLocale>

namespace sp {

TTypedSection ComputeTypedSection(const TPlateTexts &plates)
{
    TTypedSection typed;
    // Parsing uses the system locale's separators, so the typed texts are read the way the user
    // wrote them.
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    const TSectionResult result = SectionFromTexts(plates, format);
    if (result.Ok()) {
        typed.Section = result.Section;
        return typed;
    }
    // On failure the first plate in kConversionOrder whose text does not parse is named; only when
    // every text parses is the run's own error given as Problem.
    for (const TPlate plate : kConversionOrder) {
        if (!ParseFloat(plates.Texts[plate], format).Ok) {
            typed.InvalidField = QString::fromLatin1(PlateInfo(plate).Symbol);
            return typed;
        }
    }
    typed.Problem = QString::fromStdString(result.Error);
    return typed;
}

TToolState::TToolState(TDocument &document, QObject *parent) : QObject(parent), FDocument(document)
{
    // The document keeps these callbacks, and they capture `this`, so they are valid only while
    // this object lives.
    FDocument.SetDesignTextsReplaced([this] { emit designTextsChanged(nullptr); });
    FDocument.SetGirderTextsReplaced([this] { emit girderTextsChanged(nullptr); });
}

bool TToolState::SectionStale() const
{
    // Compares the typed texts and depth option with those of the last Calculate; with no section,
    // it is never stale.
    return FLastSection && (FTyped.Texts != FLastPlates.Texts || FTyped.UseBeamDepth != FLastPlates.UseBeamDepth);
}

const TDesignTexts &TToolState::DesignTexts() const { return FDocument.DesignTexts(); }

const TGirderTexts &TToolState::GirderTexts() const { return FDocument.GirderTexts(); }

void TToolState::SetGirderTexts(const TGirderTexts &texts, const QObject *by)
{
    // The document is written before the signal, so slots that read GirderTexts see the new
    // values.
    FDocument.SetGirderTexts(texts);
    emit girderTextsChanged(by);
}

void TToolState::SetCalculated(const TSection &section, const TPlateTexts &plates)
{
    FLastSection = section;
    FLastPlates = plates;
    emit sectionCalculated();
}

void TToolState::ClearCalculated()
{
    FLastSection.reset();
    // The stored plates are reset together with the section, so SectionStale has nothing left to
    // compare.
    FLastPlates = TPlateTexts();
    emit sectionCalculated();
}

void TToolState::SetTyped(const TPlateTexts &plates)
{
    FTyped = plates;
    emit typedChanged();
}

void TToolState::SetDesignTexts(const TDesignTexts &texts, const QObject *by)
{
    FDocument.SetDesignTexts(texts);
    emit designTextsChanged(by);
}

} // namespace sp

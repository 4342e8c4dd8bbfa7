// What the main window shares with its Tools windows: the section of the last Calculate (with
// the plates it came from), the plates as typed, and the design check's and the girder's
// inputs, which are the document's. The main window publishes the first two; the document replaces the inputs on
// Open, New and Clear Fields, and a tool window changes them for the user. Each tool window
// subscribes to what it shows: no window pushes into another.
#pragma once

#include "document/designtexts.h"
#include "document/girdertexts.h"
#include "engine/section.h"
#include "run/calculation.h"

#include <QObject>
#include <QString>

#include <optional>

namespace sp {

class TDocument;

/// The plates as typed, computed: a section, or the field that is not a number yet (its
/// symbol), or the run's message for a section that cannot be drawn.
struct TTypedSection {
    std::optional<TSection> Section;
    QString InvalidField;
    QString Problem;
};

/// `plates` computed with the system's separators.
TTypedSection ComputeTypedSection(const TPlateTexts &plates);

class TToolState : public QObject {
    Q_OBJECT

public:
    /// The design inputs are `document`'s, read and written there; it tells this object when
    /// it replaces them.
    explicit TToolState(TDocument &document, QObject *parent = nullptr);

    /// The section of the last Calculate; null before the first and after the fields are
    /// emptied.
    const TSection *LastSection() const { return FLastSection ? &*FLastSection : nullptr; }
    /// The plates as typed no longer give LastSection (false while there is none).
    bool SectionStale() const;
    /// The plate fields and the depth option as typed.
    const TPlateTexts &Typed() const { return FTyped; }
    TTypedSection TypedSection() const { return ComputeTypedSection(FTyped); }
    /// The document's design inputs.
    const TDesignTexts &DesignTexts() const;
    /// The document's girder inputs.
    const TGirderTexts &GirderTexts() const;

    /// Calculate made `section` from `plates`.
    void SetCalculated(const TSection &section, const TPlateTexts &plates);
    /// The fields were emptied: no section any more.
    void ClearCalculated();
    /// The user (or the window for them) changed a plate field or the depth option.
    void SetTyped(const TPlateTexts &plates);
    /// `by`, a tool window, changed the design inputs for the user: the document takes them
    /// and is modified.
    void SetDesignTexts(const TDesignTexts &texts, const QObject *by);
    /// `by`, a tool window, changed the girder's inputs for the user: the document takes
    /// them and is modified.
    void SetGirderTexts(const TGirderTexts &texts, const QObject *by);

signals:
    /// LastSection changed (Calculate, or the fields emptied).
    void sectionCalculated();
    /// Typed changed.
    void typedChanged();
    /// DesignTexts changed; `by` is the window that changed them, null when the document
    /// replaced them.
    void designTextsChanged(const QObject *by);
    /// GirderTexts changed; `by` as for designTextsChanged.
    void girderTextsChanged(const QObject *by);

private:
    TDocument &FDocument;
    std::optional<TSection> FLastSection;
    TPlateTexts FLastPlates; ///< the plates LastSection came from
    TPlateTexts FTyped;
};

} // namespace sp

// The design check's inputs as a window's controls hold them: Fy, Lb (ft), Cb, the stiffener
// spacing, tension field, the method and the flange in compression. The Design Check window
// and the Find Lightest Girder dialog read and fill them alike, with the same names in their
// messages. The Girder Design window has no Lb and Cb (its segments give them): those two
// may be null.
#pragma once

#include "check/check.h"
#include "run/number.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace sp {

struct TDesignFields {
    QLineEdit *Fy = nullptr;               ///< [ksi]
    QLineEdit *Lb = nullptr;               ///< [ft]; may be null
    QLineEdit *Cb = nullptr;               ///< may be null
    QLineEdit *StiffenerSpacing = nullptr; ///< [in.]; empty: none
    QCheckBox *TensionField = nullptr;
    QRadioButton *Asd = nullptr; ///< checked: ASD, else LRFD
    QRadioButton *Lrfd = nullptr;
    /// Its items in the order of TCompressionFlange; none: the top flange (the search's).
    QComboBox *CompressionFlange = nullptr;
};

/// Fills `combo` with the choices of the flange in compression, top first.
void AddCompressionFlangeItems(QComboBox *combo);

/// The inputs the controls hold (Lb in in.). A field that is not a number reads as 0 (the
/// spacing as none) and puts "name: why" into `error` when that is still empty.
TDesignInputs ReadDesignFields(const TDesignFields &fields, const TNumberFormat &format, QString &error);

/// Sets the controls to `inputs` (Lb in in., shown in ft).
void ShowDesignFields(const TDesignFields &fields, const TDesignInputs &inputs, const TNumberFormat &format);

/// The available strengths' symbols as rich text: φbMn or Mn/Ωb, φvVn or Vn/Ωv.
QString MomentSymbol(TDesignMethod method);
QString ShearSymbol(TDesignMethod method);

} // namespace sp

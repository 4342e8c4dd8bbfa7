/*
 * Reads the design input fields into TDesignInputs, checks them against a section and writes
 * inputs back into the fields. ReadGroups does the reading for both ReadDesignFields and
 * CheckDesignFields. It gathers messages in three groups: Fy, flexure (Lb and Cb) and shear
 * (stiffener spacing and tension field). CheckDesignFields then validates each group on its own
 * before it validates the whole set, so it can tell which groups are good.
 */
#include "ui/designfields.h"

#include "ui/windowkit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace sp {

namespace {

// The fields read, each group's first failure to read into its own message.
TDesignInputs ReadGroups(const TDesignFields &fields, const TNumberFormat &format, QString &fy, QString &flexure,
                         QString &shear)
{
    // A field that cannot be read gives 0 here, and its message carries the failure, so callers
    // must look at the messages before they trust a value.
    TDesignInputs in;
    in.Fy = ReadField(fields.Fy, QStringLiteral("Fy"), false, format, fy).value_or(0);
    // The field holds feet and the result holds inches: a typed 10 becomes 10 × kInchesPerFoot.
    in.Lb = ReadField(fields.Lb, QStringLiteral("Lb"), false, format, flexure).value_or(0) * kInchesPerFoot;
    in.Cb = ReadField(fields.Cb, QStringLiteral("Cb"), false, format, flexure).value_or(0);
    in.StiffenerSpacing = ReadField(fields.StiffenerSpacing, QStringLiteral("The stiffener spacing a"), true,
                                    format, shear);
    in.TensionField = fields.TensionField->isChecked();
    in.Method = fields.Asd->isChecked() ? TDesignMethod::Asd : TDesignMethod::Lrfd;
    return in;
}

} // namespace

TDesignInputs ReadDesignFields(const TDesignFields &fields, const TNumberFormat &format, QString &error)
{
    QString fy, flexure, shear;
    const TDesignInputs in = ReadGroups(fields, format, fy, flexure, shear);
    // A message already in error when the call starts is kept. Otherwise the first non-empty group
    // message wins, in the order Fy, flexure, shear.
    for (const QString *message : {&fy, &flexure, &shear}) {
        if (error.isEmpty())
            error = *message;
    }
    return in;
}

TDesignFieldsCheck CheckDesignFields(const TDesignFields &fields, const TSection &S, const TNumberFormat &format)
{
    TDesignFieldsCheck check;
    QString fy, flexure, shear;
    const TDesignInputs in = check.Inputs = ReadGroups(fields, format, fy, flexure, shear);
    // Each group is validated with the other inputs left at their TDesignInputs defaults. A rule
    // that a group breaks is then charged to that group alone, and a group whose field failed to
    // read is not validated again.
    const auto judge = [&](QString &message, TDesignInputs alone) {
        if (message.isEmpty())
            message = QString::fromStdString(ValidateDesignInputs(S, alone, format));
        return message.isEmpty();
    };
    TDesignInputs fyAlone, flexureAlone, shearAlone;
    fyAlone.Fy = in.Fy;
    flexureAlone.Lb = in.Lb;
    flexureAlone.Cb = in.Cb;
    shearAlone.StiffenerSpacing = in.StiffenerSpacing;
    shearAlone.TensionField = in.TensionField;
    check.FyGood = judge(fy, fyAlone);
    check.FlexureGood = judge(flexure, flexureAlone);
    check.ShearGood = judge(shear, shearAlone);
    // A rule across the groups, should there be one, still has its say.
    if (check.FyGood && check.FlexureGood && check.ShearGood)
        check.Error = QString::fromStdString(ValidateDesignInputs(S, in, format));
    else
        check.Error = !fy.isEmpty() ? fy : !flexure.isEmpty() ? flexure : shear;
    // Every group passes alone but the whole set fails, so no single group can be blamed. All
    // three are marked bad.
    if (!check.Error.isEmpty() && check.FyGood && check.FlexureGood && check.ShearGood)
        check.FyGood = check.FlexureGood = check.ShearGood = false;
    return check;
}

void ShowDesignFields(const TDesignFields &fields, const TDesignInputs &inputs, const TNumberFormat &format)
{
    fields.Fy->setText(FieldText(inputs.Fy, 1, format));
    // Lb is converted back through kInchesPerFoot, the factor ReadGroups multiplied by, so that
    // the field shows feet again.
    fields.Lb->setText(FieldText(inputs.Lb, kInchesPerFoot, format));
    fields.Cb->setText(FieldText(inputs.Cb, 1, format));
    // An empty field stands for no stiffener spacing, matching the optional value that ReadGroups
    // reads.
    fields.StiffenerSpacing->setText(inputs.StiffenerSpacing ? FieldText(*inputs.StiffenerSpacing, 1, format)
                                                             : QString());
    fields.TensionField->setChecked(inputs.TensionField);
    (inputs.Method == TDesignMethod::Lrfd ? fields.Lrfd : fields.Asd)->setChecked(true);
}

} // namespace sp

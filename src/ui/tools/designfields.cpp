/*
 * Moves the design inputs between a window's controls and TDesignInputs. ReadDesignFields parses
 * each number field under its key's name and scale, and ShowDesignFields writes values back with
 * FieldText. The symbol functions give the rich-text symbol of each method's available strength.
 * Lb, Cb and the flange choice are skipped where their controls are null. Fy, the stiffener
 * spacing, the tension field box and both method buttons are used without a check, so every window
 * must create them.
 */
#include "ui/tools/designfields.h"

#include "ui/kit/windowkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace sp {

TDesignInputs ReadDesignFields(const TDesignFields &fields, const TNumberFormat &format, QString &error)
{
    // An absent control gives nullopt, which lets the callers below tell "no control" from "failed
    // to read". A read value is multiplied by the key's scale, which is how Lb typed in feet comes
    // out in inches.
    const auto read = [&](QLineEdit *field, TDesignKey key) -> std::optional<double> {
        if (!field) // a window without the control: the default
            return std::nullopt;
        const TDesignKeyInfo &input = DesignKeyInfo(key);
        std::optional<double> value = ReadField(field, QString::fromLatin1(input.Name), input.Optional, format, error);
        return value ? std::optional(*value * input.Scale()) : value;
    };
    TDesignInputs in;
    in.Fy = read(fields.Fy, TDesignKey::Fy).value_or(0);
    // With no Lb control the default of TDesignInputs stands. With a control whose text fails, Lb
    // is 0, the same as Fy.
    in.Lb = read(fields.Lb, TDesignKey::Lb).value_or(fields.Lb ? 0 : in.Lb);
    in.Cb = read(fields.Cb, TDesignKey::Cb).value_or(fields.Cb ? 0 : in.Cb);
    in.StiffenerSpacing = read(fields.StiffenerSpacing, TDesignKey::StiffenerSpacing);
    // Dereferenced without a check: every TDesignFields passed here must hold the tension field
    // box and the ASD button.
    in.TensionField = fields.TensionField->isChecked();
    in.Method = fields.Asd->isChecked() ? TDesignMethod::Asd : TDesignMethod::Lrfd;
    // Index 1 is the second item added by AddCompressionFlangeItems; any other index leaves the
    // default flange.
    if (fields.CompressionFlange && fields.CompressionFlange->currentIndex() == 1)
        in.CompressionFlange = TCompressionFlange::Bottom;
    return in;
}

void AddCompressionFlangeItems(QComboBox *combo)
{
    combo->addItem(QStringLiteral("Top, positive moment"));
    combo->addItem(QStringLiteral("Bottom, negative moment"));
}

void ShowDesignFields(const TDesignFields &fields, const TDesignInputs &inputs, const TNumberFormat &format)
{
    // FieldText takes the key's scale so that Lb, kept in inches, is written back in the unit it
    // is typed in. The spacing below is written with a scale of 1, in inches.
    fields.Fy->setText(FieldText(inputs.Fy, DesignKeyInfo(TDesignKey::Fy).Scale(), format));
    if (fields.Lb)
        fields.Lb->setText(FieldText(inputs.Lb, DesignKeyInfo(TDesignKey::Lb).Scale(), format));
    if (fields.Cb)
        fields.Cb->setText(FieldText(inputs.Cb, DesignKeyInfo(TDesignKey::Cb).Scale(), format));
    fields.StiffenerSpacing->setText(inputs.StiffenerSpacing ? FieldText(*inputs.StiffenerSpacing, 1, format)
                                                             : QString());
    fields.TensionField->setChecked(inputs.TensionField);
    (inputs.Method == TDesignMethod::Lrfd ? fields.Lrfd : fields.Asd)->setChecked(true);
    if (fields.CompressionFlange)
        fields.CompressionFlange->setCurrentIndex(inputs.CompressionFlange == TCompressionFlange::Bottom ? 1 : 0);
}

QString MomentSymbol(TDesignMethod method)
{
    return method == TDesignMethod::Lrfd ? QStringLiteral("φ<sub>b</sub>M<sub>n</sub>")
                                         : QStringLiteral("M<sub>n</sub>/Ω<sub>b</sub>");
}

QString ShearSymbol(TDesignMethod method)
{
    return method == TDesignMethod::Lrfd ? QStringLiteral("φ<sub>v</sub>V<sub>n</sub>")
                                         : QStringLiteral("V<sub>n</sub>/Ω<sub>v</sub>");
}

} // namespace sp

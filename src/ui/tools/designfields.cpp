#include "ui/tools/designfields.h"

#include "ui/kit/windowkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace sp {

TDesignInputs ReadDesignFields(const TDesignFields &fields, const TNumberFormat &format, QString &error)
{
    TDesignInputs in;
    in.Fy = ReadField(fields.Fy, QStringLiteral("Fy"), false, format, error).value_or(0);
    in.Lb = ReadField(fields.Lb, QStringLiteral("Lb"), false, format, error).value_or(0) * kInchesPerFoot;
    in.Cb = ReadField(fields.Cb, QStringLiteral("Cb"), false, format, error).value_or(0);
    in.StiffenerSpacing =
        ReadField(fields.StiffenerSpacing, QStringLiteral("The stiffener spacing a"), true, format, error);
    in.TensionField = fields.TensionField->isChecked();
    in.Method = fields.Asd->isChecked() ? TDesignMethod::Asd : TDesignMethod::Lrfd;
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
    fields.Fy->setText(FieldText(inputs.Fy, 1, format));
    fields.Lb->setText(FieldText(inputs.Lb, kInchesPerFoot, format));
    fields.Cb->setText(FieldText(inputs.Cb, 1, format));
    fields.StiffenerSpacing->setText(inputs.StiffenerSpacing ? FieldText(*inputs.StiffenerSpacing, 1, format)
                                                             : QString());
    fields.TensionField->setChecked(inputs.TensionField);
    (inputs.Method == TDesignMethod::Lrfd ? fields.Lrfd : fields.Asd)->setChecked(true);
    if (fields.CompressionFlange)
        fields.CompressionFlange->setCurrentIndex(inputs.CompressionFlange == TCompressionFlange::Bottom ? 1 : 0);
}

} // namespace sp

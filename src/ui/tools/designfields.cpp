#include "ui/tools/designfields.h"

#include "ui/kit/windowkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace sp {

TDesignInputs ReadDesignFields(const TDesignFields &fields, const TNumberFormat &format, QString &error)
{
    const auto read = [&](QLineEdit *field, TDesignKey key) {
        const TDesignKeyInfo &input = DesignKeyInfo(key);
        std::optional<double> value = ReadField(field, QString::fromLatin1(input.Name), input.Optional, format, error);
        return value ? std::optional(*value * input.Scale()) : value;
    };
    TDesignInputs in;
    in.Fy = read(fields.Fy, TDesignKey::Fy).value_or(0);
    in.Lb = read(fields.Lb, TDesignKey::Lb).value_or(0);
    in.Cb = read(fields.Cb, TDesignKey::Cb).value_or(0);
    in.StiffenerSpacing = read(fields.StiffenerSpacing, TDesignKey::StiffenerSpacing);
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
    fields.Fy->setText(FieldText(inputs.Fy, DesignKeyInfo(TDesignKey::Fy).Scale(), format));
    fields.Lb->setText(FieldText(inputs.Lb, DesignKeyInfo(TDesignKey::Lb).Scale(), format));
    fields.Cb->setText(FieldText(inputs.Cb, DesignKeyInfo(TDesignKey::Cb).Scale(), format));
    fields.StiffenerSpacing->setText(inputs.StiffenerSpacing ? FieldText(*inputs.StiffenerSpacing, 1, format)
                                                             : QString());
    fields.TensionField->setChecked(inputs.TensionField);
    (inputs.Method == TDesignMethod::Lrfd ? fields.Lrfd : fields.Asd)->setChecked(true);
    if (fields.CompressionFlange)
        fields.CompressionFlange->setCurrentIndex(inputs.CompressionFlange == TCompressionFlange::Bottom ? 1 : 0);
}

} // namespace sp

#include "ui/nomenclature.h"

#include "document/atomicfile.h"
#include "document/rtfreader.h"
#include "ui/windowkit.h"
#include "ui_nomenclature.h"

#include <QCoreApplication>
#include <QDir>
#include <QShowEvent>
#include <QStyle>
#include <QTextCursor>

namespace sp {

TNomenclatureForm *NomenclatureForm = nullptr;

TNomenclatureForm::TNomenclatureForm(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TNomenclatureForm>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(872, 566);

    ui->Label1->setFont(FormFont(16));
    ui->Label1->adjustSize();
    // Keep the label's top where it is designed; adjustSize only fixes width and height.
    ui->Label1->move(600, 368);

    QIcon abort = style()->standardIcon(QStyle::SP_DialogAbortButton);
    if (abort.isNull())
        abort = style()->standardIcon(QStyle::SP_DialogCloseButton);
    ui->BitBtn1->setIcon(abort);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TNomenclatureForm::BitBtn1Click);
}

TNomenclatureForm::~TNomenclatureForm()
{
    if (NomenclatureForm == this)  // gone with its owner: the next command makes a new one
        NomenclatureForm = nullptr;
}

QString TNomenclatureForm::NomenclatureFilePath()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("nomenclature.rtf"));
}

QString TNomenclatureForm::LoadAndShow(const QString &rtfPath)
{
    const QString error = Load(rtfPath);
    if (!error.isEmpty())
        return error;
    if (isVisible()) {
        raise();
        activateWindow();
    } else {
        show();
    }
    return {};
}

QString TNomenclatureForm::Load(const QString &rtfPath)
{
    ui->RichEdit1->clear();
    const TFileReadResult file = ReadFileLimited(rtfPath, kMaxFileSize);
    if (!file.Ok)
        return file.Error;
    // A document that fails to read leaves the pane as it was: empty.
    const TRtfReadResult result = ReadRtf(file.Data, *ui->RichEdit1->document());
    if (!result.Ok)
        return CannotReadMessage(rtfPath, result.Error);
    ui->RichEdit1->moveCursor(QTextCursor::Start);
    return {};
}

void TNomenclatureForm::BitBtn1Click()
{
    hide();
}

void TNomenclatureForm::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())  // not when the window system merely maps it again
        CentreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace sp

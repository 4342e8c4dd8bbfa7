#include "ui/nomenclature.h"

#include "document/atomicfile.h"
#include "document/rtfreader.h"
#include "sp_config.h"
#include "ui/kit/windowkit.h"
#include "ui_nomenclature.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <QStyle>
#include <QTextCursor>
#include <QWindow>

namespace sp {

TNomenclatureForm *NomenclatureForm = nullptr;

TNomenclatureForm::TNomenclatureForm(QWidget *owner) : QDialog(owner), ui(std::make_unique<Ui::TNomenclatureForm>())
{
    ui->setupUi(this);
    // An ordinary window of its own, not one kept above its owner: it is as large as the
    // main window, which must be able to come in front of it. The owner only ties its
    // lifetime and the trip to the tray to the main window (see showEvent).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(872, 566);
    setFont(FormFont());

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
    if (NomenclatureForm == this) // gone with its owner: the next command makes a new one
        NomenclatureForm = nullptr;
}

QString TNomenclatureForm::NomenclatureFilePath()
{
    return NomenclatureFilePathFor(QCoreApplication::applicationDirPath());
}

QString TNomenclatureForm::NomenclatureFilePathFor(const QString &programDir)
{
    return ProgramFilePathFor(programDir, QStringLiteral(SP_DATA_FROM_BINDIR), QStringLiteral("nomenclature.rtf"));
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

void TNomenclatureForm::BitBtn1Click() { hide(); }

void TNomenclatureForm::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) { // not when the window system merely maps it again
        // Qt makes a window with a parent transient for it, which window managers keep
        // above the parent; this runs before the window is mapped.
        if (QWindow *window = windowHandle())
            window->setTransientParent(nullptr);
        CentreOnScreen(this);
    }
    QDialog::showEvent(event);
}

} // namespace sp

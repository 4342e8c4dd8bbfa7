// The Nomenclature window: the symbol definitions read from nomenclature.rtf (beside the
// program, or in its installed data folder), and a drawing of the basic beam dimensions. Not
// modal; created once by the main window, hidden on close and loaded again at every
// Nomenclature command. An ordinary top-level window that other windows may cover, owned by
// the main window (deleted with it).
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TNomenclatureForm;
}

namespace sp {

class TNomenclatureForm : public QDialog {
    Q_OBJECT

public:
    /// Larger files are refused rather than read into memory.
    static constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;

    /// `owner`, the main window, deletes the window with itself; the window is not kept
    /// above it.
    explicit TNomenclatureForm(QWidget *owner = nullptr);
    ~TNomenclatureForm() override;

    /// Where this program reads nomenclature.rtf: NomenclatureFilePathFor its own folder.
    static QString NomenclatureFilePath();

    /// nomenclature.rtf for a program in `programDir`: beside the program, except that an
    /// installed program (in the installation's bin folder) reads it from share/sectionprops
    /// beside that folder, where a package puts data files.
    static QString NomenclatureFilePathFor(const QString &programDir);

    /// The Nomenclature command: empties the pane, reads the RTF file into it, then shows
    /// the window without blocking, or brings it to the front when it is already shown.
    /// Returns an empty string on success; otherwise a message naming the file and the
    /// reason, and the window is not shown (a shown window stays, its pane empty).
    QString LoadAndShow(const QString &rtfPath);

    /// The Close button: hides the window, which keeps its content.
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString Load(const QString &rtfPath);

    std::unique_ptr<Ui::TNomenclatureForm> ui;
};

/// The one Nomenclature window; null until the first Nomenclature command
/// (EnsureNomenclatureForm).
extern TNomenclatureForm *NomenclatureForm;

} // namespace sp

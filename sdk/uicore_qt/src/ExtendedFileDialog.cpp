#include <uicore_qt/ExtendedFileDialog.h>

#include <uicore_qt/ExtendedWinFileDialog.h>

#include <atomic>

namespace {

std::atomic<bool>& nativeAllowed()
{
    static std::atomic<bool> allowed{true};
    return allowed;
}

} // namespace

ExtendedFileDialog::ExtendedFileDialog(QWidget* parent, const std::string& caption, const std::string& directory,
                                       const std::string& filter, const std::string& helpPage,
                                       QFileDialog::AcceptMode mode)
    : m_native(useNativeFileDialog())
{
    if (m_native)
        m_dialog = new ExtendedWinFileDialog(parent, caption, directory, filter, helpPage, mode, false);
    else
        m_dialog = new QExtendedFileDialog(parent, caption, directory, filter, helpPage, mode);
    if (mode == QFileDialog::AcceptOpen)
        m_dialog->setFileMode(QFileDialog::ExistingFile);
}

ExtendedFileDialog::~ExtendedFileDialog()
{
    delete m_dialog.data();
}

bool ExtendedFileDialog::useNativeFileDialog()
{
    return nativeAllowed().load();
}

void ExtendedFileDialog::setUseNativeFileDialog(bool use)
{
    nativeAllowed().store(use);
}

void ExtendedFileDialog::selectFile(const std::string& fileName)
{
    if (m_dialog)
        m_dialog->selectFile(QString::fromStdString(fileName));
}

void ExtendedFileDialog::selectNameFilter(const QString& filter)
{
    if (m_dialog)
        m_dialog->selectNameFilter(filter);
}

void ExtendedFileDialog::setFileMode(QFileDialog::FileMode mode)
{
    if (m_dialog)
        m_dialog->setFileMode(mode);
}

int ExtendedFileDialog::exec()
{
    return m_dialog ? m_dialog->exec() : QDialog::Rejected;
}

QStringList ExtendedFileDialog::selectedFiles() const
{
    return m_dialog ? m_dialog->selectedFiles() : QStringList();
}

QString ExtendedFileDialog::selectedNameFilter() const
{
    return m_dialog ? m_dialog->selectedNameFilter() : QString();
}

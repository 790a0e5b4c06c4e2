#include <zqcoreui/FileErrorBox.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <QMessageBox>

#include <cstdio>

namespace vantrexzq {

void showErrorMessageBox(const std::string& title, const std::string& text, const std::string& detailedText)
{
    // Nobody can close a box in batch mode: the report goes to the output.
    if (VexEngIsInitialized() == TRUE && VexUtilMacroIsBatchModeActive() == TRUE) {
        std::printf("%s: %s\n%s\n", title.c_str(), text.c_str(), detailedText.c_str());
        std::fflush(stdout);
        return;
    }
    QMessageBox box(nullptr);
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QString::fromUtf8(title.c_str()));
    box.setStandardButtons(QMessageBox::Ok);
    box.setText(QString::fromUtf8(text.c_str()));
    box.setModal(true);
    box.setDetailedText(QString::fromUtf8(detailedText.c_str()));
    box.exec();
}

void showFileWriteError(const std::string& fileName, const std::string& detailedText)
{
    showErrorMessageBox("File I/O Error", "Error writing file " + fileName, detailedText);
}

} // namespace vantrexzq

#include <aboutbox/HelpAboutDialog.h>

#include <aboutbox/ProductVersionInterface.h>
#include <aboutbox/RuntimeEnvironmentInterface.h>

#include "ui_HelpAboutDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

namespace vantrex {

namespace {
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}
} // namespace

class HelpAboutDialog::Impl {
public:
    Ui::HelpAboutDialog ui;
    std::string copyText;
};

HelpAboutDialog::HelpAboutDialog(QWidget& parent,
                                 const boost::shared_ptr<ProductVersionInterface>& productVersion,
                                 const boost::shared_ptr<RuntimeEnvironmentInterface>& runtimeEnvironment)
    : QDialog(&parent, Qt::WindowFlags())
    , m_impl(new Impl)
{
    Ui::HelpAboutDialog& ui = m_impl->ui;
    ui.setupUi(this);

    const std::string nameAndVersion = productVersion->productNameAndVersion();
    const std::string platform = runtimeEnvironment->platform();
    const std::string thirdParty = productVersion->copyrightThirdPartyLibs();
    const std::string deviceInfo = runtimeEnvironment->deviceInfo();
    const std::string configInfo = runtimeEnvironment->configInfo();

    ui.label_ProductNameAndVersion->setText(fromUtf8(nameAndVersion));
    ui.label_Copyright->setText(QString::fromStdWString(productVersion->productCopyright()));
    ui.label_Platform->setText(fromUtf8(platform));
    ui.copyrightInfo->setPlainText(QString::fromStdWString(productVersion->productTrademark()) + "\n\n"
                                   + fromUtf8(thirdParty));
    ui.runtimeInfo->setPlainText(fromUtf8(deviceInfo) + "\n" + fromUtf8(configInfo) + "\n");

    QPushButton* copyButton = ui.buttonBox->addButton(tr("&Copy Info"), QDialogButtonBox::ActionRole);
    connect(copyButton, &QPushButton::clicked, this, &HelpAboutDialog::copyInfo);
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);

    m_impl->copyText = nameAndVersion + "\n" + platform + "\n\n" + "Device:\n\n" + deviceInfo + "\n\n"
                       + "Config:\n\n" + configInfo + "\n\n\n" + "Components:\n\n" + thirdParty;

    setWindowTitle(QStringLiteral("About %1").arg(fromUtf8(productVersion->productName())));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

HelpAboutDialog::~HelpAboutDialog() = default;

void HelpAboutDialog::copyInfo() const
{
    QGuiApplication::clipboard()->setText(fromUtf8(m_impl->copyText), QClipboard::Clipboard);
}

} // namespace vantrex

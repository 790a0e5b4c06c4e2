#include <vxsdkdialogs_common_qt/dialog/MessageBoxDialog.h>

#include <vxsdkpropertybindings_qt/BindingFailure.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrex {
namespace dialogs {
namespace common {

class MessageBoxDialog::Form {
public:
    explicit Form(const boost::function<void()>& action) : action(action) {}

    void setupUi(QDialog& dialog)
    {
        if (dialog.objectName().isEmpty())
            dialog.setObjectName(QStringLiteral("MessageBoxDialog"));
        dialog.resize(280, 137);
        verticalLayout = new QVBoxLayout(&dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        messageText = new QLabel(&dialog);
        messageText->setObjectName(QStringLiteral("messageText"));
        messageText->setWordWrap(true);
        verticalLayout->addWidget(messageText);
        buttonBox = new QDialogButtonBox(&dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        verticalLayout->addWidget(buttonBox);
        dialog.setWindowTitle(QCoreApplication::translate("MessageBoxDialog", "Dialog"));
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        QMetaObject::connectSlotsByName(&dialog);
    }

    QVBoxLayout* verticalLayout = nullptr;
    QLabel* messageText = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    boost::function<void()> action;
};

MessageBoxDialog::MessageBoxDialog(QWidget& parent, const boost::function<void()>& action, const std::string& message,
                                   boost::shared_ptr<const vantrex::sdk::ui::propertymanager::RelevanceInterface> relevance)
    : QtDialogAbstract(parent, std::move(relevance)), m_form(std::make_unique<Form>(action))
{
    m_form->setupUi(*this);
    m_form->messageText->setText(QString::fromUtf8(message.c_str()));
}

MessageBoxDialog::~MessageBoxDialog()
{
    m_destroyed();
}

void MessageBoxDialog::setActionButtonText(const std::string& text)
{
    m_form->buttonBox->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8(text.c_str()));
}

void MessageBoxDialog::accept()
{
    if (vantrex::sdk::ui::dialogs::propertybindings::runReportingFailure(m_form->action))
        QDialog::accept();
}

void MessageBoxDialog::signalDestroyedConnected() {}

} // namespace common
} // namespace dialogs
} // namespace vantrex

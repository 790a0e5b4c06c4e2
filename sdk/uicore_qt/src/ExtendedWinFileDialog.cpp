#include <uicore_qt/ExtendedWinFileDialog.h>

#include <uicore_qt/ScriptedFileDialogAnswers.h>

#include <property/InvalidPropertyValueException.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

#include <cstdio>
#include <exception>

// The filter index as a property: it follows the file type list, and
// setting it selects a filter.
class ExtendedWinFileDialog::FilterIndexProperty : public vantrex::PropertyAbstract<int> {
public:
    explicit FilterIndexProperty(ExtendedWinFileDialog& dialog)
        : m_dialog(dialog)
    {
    }

    // Called when the list's current entry changed (by the user or the
    // program): takes the new index as it is and announces it. Runs in a Qt
    // slot, so nothing a listener throws may pass.
    void follow(int index)
    {
        if (index == m_value)
            return;
        m_value = index;
        try {
            m_signalValueChanged(index);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "file dialog: a file type listener failed: %s\n", error.what());
        }
    }

protected:
    void validate(const int& candidate) const override
    {
        const int count = m_dialog.nameFilters().size();
        if (candidate == 0 && count == 0)
            return;
        if (candidate < 1 || candidate > count)
            throw vantrex::InvalidPropertyValueException("There is no file type with this number.");
    }

private:
    void storeValue(const int& value) override
    {
        m_value = value;
        const QStringList filters = m_dialog.nameFilters();
        if (value >= 1 && value <= filters.size() && m_dialog.selectedNameFilter() != filters.at(value - 1))
            m_dialog.selectNameFilter(filters.at(value - 1));
    }

    int retrieveValue() const override { return m_value; }

    ExtendedWinFileDialog& m_dialog;
    int m_value = 0;
};

ExtendedWinFileDialog::ExtendedWinFileDialog(QWidget* parent, const std::string& caption,
                                             const std::string& directory, const std::string& filter,
                                             const std::string& helpPage, QFileDialog::AcceptMode mode,
                                             bool useAcceptOptions)
    : QExtendedFileDialog(parent, caption, directory, filter, helpPage, mode)
    , m_filterIndex(std::make_unique<FilterIndexProperty>(*this))
    , m_useAcceptOptions(useAcceptOptions)
{
    if (auto* types = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        m_filterIndex->follow(types->currentIndex() + 1);
        connect(types, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this](int index) { m_filterIndex->follow(index + 1); });
    }
}

ExtendedWinFileDialog::~ExtendedWinFileDialog()
{
    // The check boxes go with the dialog's children; stop listening first.
    m_checkBoxConnections.clear();
}

vantrex::PropertyAbstract<int>& ExtendedWinFileDialog::currentFilterIndex()
{
    return *m_filterIndex;
}

const vantrex::PropertyAbstract<int>& ExtendedWinFileDialog::currentFilterIndex() const
{
    return *m_filterIndex;
}

void ExtendedWinFileDialog::addAcceptMenuOption(const QString& text, int identifier)
{
    m_options.emplace_back(text, identifier);
    rebuildAcceptButton();
}

void ExtendedWinFileDialog::clearAcceptMenuOptions()
{
    m_options.clear();
    rebuildAcceptButton();
}

QPushButton* ExtendedWinFileDialog::acceptButton() const
{
    auto* box = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!box)
        return nullptr;
    return box->button(acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save);
}

void ExtendedWinFileDialog::rebuildAcceptButton()
{
    QPushButton* button = acceptButton();
    if (m_menu) {
        if (button && button->menu() == m_menu)
            button->setMenu(nullptr);
        m_menu->deleteLater();
        m_menu = nullptr;
    }
    if (!m_useAcceptOptions)
        return;
    if (m_options.size() == 1)
        setLabelText(QFileDialog::Accept, m_options.front().first);
    else
        setLabelText(QFileDialog::Accept, acceptMode() == QFileDialog::AcceptOpen ? tr("&Open") : tr("&Save"));
    if (m_options.size() < 2 || !button)
        return;
    m_menu = new QMenu(this);
    for (const auto& option : m_options) {
        const int identifier = option.second;
        QAction* action = m_menu->addAction(option.first);
        connect(action, &QAction::triggered, this, [this, identifier] { chooseOptionAndAccept(identifier); });
    }
    button->setMenu(m_menu);
}

void ExtendedWinFileDialog::chooseOptionAndAccept(int identifier)
{
    m_menuChoice = identifier;
    m_menuChoiceSet = true;
    accept();
}

void ExtendedWinFileDialog::accept()
{
    const bool chosen = m_menuChoiceSet;
    m_menuChoiceSet = false;
    const int before = m_selectedOption;
    if (chosen)
        m_selectedOption = m_menuChoice;
    else
        m_selectedOption = m_options.empty() ? -1 : m_options.front().second;
    m_doneCalled = false;
    QExtendedFileDialog::accept();
    // Still open: the option was not used.
    if (!m_doneCalled)
        m_selectedOption = before;
}

void ExtendedWinFileDialog::done(int result)
{
    m_doneCalled = true;
    QExtendedFileDialog::done(result);
}

bool ExtendedWinFileDialog::close()
{
    m_selectedOption = -1;
    done(QDialog::Accepted);
    return true;
}

QWidget* ExtendedWinFileDialog::addCustomCheckBox(const QString& text,
                                                  boost::shared_ptr<vantrex::PropertyAbstract<bool>> property)
{
    if (!m_checkBoxRow) {
        m_checkBoxRow = new QWidget(this);
        auto* row = new QHBoxLayout(m_checkBoxRow);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(m_checkBoxRow, grid->rowCount(), 0, 1, grid->columnCount());
    }
    auto* box = new QCheckBox(text, m_checkBoxRow);
    auto* row = static_cast<QHBoxLayout*>(m_checkBoxRow->layout());
    row->insertWidget(row->count() - 1, box);
    if (!property)
        return box;

    box->setChecked(property->value());
    connect(box, &QCheckBox::toggled, this, [box, property](bool checked) {
        try {
            property->setValue(checked);
        } catch (const vantrex::InvalidPropertyValueException&) {
            const QSignalBlocker blocker(box);
            box->setChecked(property->value());
        }
    });
    m_checkBoxConnections.emplace_back(property->connectSignalValueChanged([box](const bool& value) {
        const QSignalBlocker blocker(box);
        box->setChecked(value);
    }));
    m_checkBoxProperties.push_back(std::move(property));
    return box;
}

void ExtendedWinFileDialog::applyScriptedAnswer(const vantrex::ui::ScriptedFileDialogAnswer& answer)
{
    QExtendedFileDialog::applyScriptedAnswer(answer);
    if (!answer.hasAcceptOption)
        return;
    for (const auto& option : m_options) {
        if (option.second == answer.acceptOption) {
            m_menuChoice = answer.acceptOption;
            m_menuChoiceSet = true;
            return;
        }
    }
    std::fprintf(stderr, "file dialog \"%s\": no accept option %d; using the first\n",
                 qUtf8Printable(windowTitle()), answer.acceptOption);
}
